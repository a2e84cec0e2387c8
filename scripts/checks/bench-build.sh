#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the benchmarks from rotting: builds them (Release, into build-bench/) and starts each once
# with the smallest counts, so that a benchmark that no longer builds or no longer runs fails CI.
# No figure is judged here; bench/run.sh takes the real measurements.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-bench
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
log="$build/smoke.log"
: >"$log"
for run in "bench_encoding --benchmark_min_time=0.001" "bench_press_to_wire --presses 20 --stalls 1" \
  "bench_tuning --steps 20 --seconds 1 --spins 1" \
  "bench_startup --runs 1" "bench_tcp_link --trips 200 --rounds 1" "bench_rig_peers --presses 1" \
  "bench_port_list --runs 1" "bench_language --benchmark_min_time=0.001" \
  "bench_channels --loads 1 --picks 1"; do
  read -r -a command <<<"$run"
  # flrig serves on its fixed port: that benchmark runs in a network namespace of its own.
  wrap=()
  [ "${command[0]}" = bench_rig_peers ] && wrap=(tests/e2e/in_private_network.sh)
  if ! "${wrap[@]}" "./$build/${command[0]}" "${command[@]:1}" >>"$log" 2>&1; then
    cat "$log"
    echo "${command[0]} failed to run" >&2
    exit 1
  fi
done
# The Linux half of bench/windows.sh, on the pseudo-terminal of that benchmark's far end.
python3 bench/far_end.py pty >"$build/far_end.smoke" &
far=$!
for _ in $(seq 100); do
  [ -s "$build/far_end.smoke" ] && break
  sleep 0.05
done
if ! "./$build/bench_press_on_port" --port "$(head -n 1 "$build/far_end.smoke")" --opens 1 \
  --presses 1 >>"$log" 2>&1; then
  kill "$far"
  cat "$log"
  echo "bench_press_on_port failed to run" >&2
  exit 1
fi
kill "$far"
wait "$far" 2>/dev/null || true
grep -q '^frame ' "$build/far_end.smoke" || {
  echo "bench_press_on_port's press did not reach bench/far_end.py" >&2
  exit 1
}
echo "benchmarks built and each ran once ($log)"
