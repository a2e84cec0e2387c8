#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, into build-bench/) and runs them all, printing the machine and
# every figure. Takes a few minutes. Figures from a busy machine wander: run it on a quiet one.
# `bash bench/run.sh startup` runs the start-up benchmark alone.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  # Qt warns on every start without one.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
  "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
if [ "${1:-}" = startup ]; then
  "./$build/bench_startup" --runs 11 --instructions
  exit 0
fi
echo "== encoding"
"./$build/bench_encoding" --benchmark_min_time=0.5
echo
echo "== press to wire"
"./$build/bench_press_to_wire" --presses 300
echo
echo "== tuning"
"./$build/bench_tuning"
echo
echo "== port list (in a network namespace of its own where one can be made)"
if unshare -n true 2>/dev/null; then
  bash tests/ui/in_private_network.sh "./$build/bench_port_list"
else
  "./$build/bench_port_list"
fi
echo
echo "== start-up"
"./$build/bench_startup" --runs 11 --instructions
echo
echo "== start-up in another language (English, German, Japanese in the same run)"
"./$build/bench_language" --benchmark_min_time=0.5
echo
echo "== TCP link"
"./$build/bench_tcp_link"
echo
echo "== network line (tcp://) on loopback"
"./$build/bench_network_line"
echo
echo "== through rigctld and flrig (in a network namespace of its own: flrig serves on 12345)"
tests/e2e/in_private_network.sh "./$build/bench_rig_peers" --presses 200
echo
echo "== channel lists: loading in the window, a pick to its last frame at the radio"
"./$build/bench_channels"
