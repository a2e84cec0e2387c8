#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's run command on a machine without a display: it must show the panel at work
# against the virtual radio and leave a screenshot, not end in a Qt abort; and `cmake --install`
# must work on what it built, as the README says. It builds into build-headless/, so that the
# user's own build/ stays as it is, and installs into a folder of its own that it removes.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-headless
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TESSALY_BUILD_DIR=$build \
  bash scripts/run.sh 2>&1) || status=$?
missing=()
[ "$status" -eq 0 ] || missing+=("exit status 0 (it ended with $status)")
for expected in "set frequency 145.500 MHz" "mode FM" "split on"; do
  grep -qF "$expected" <<<"$out" || missing+=("'$expected' in what it printed")
done
[ -s "$build/demo/panel.png" ] || missing+=("a screenshot at $build/demo/panel.png")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! install_log=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  out+=$'\n'"$install_log"
  missing+=("a working 'cmake --install' right after it")
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "$out"
  printf 'run-headless: the run command without a display did not give %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "$out" | tail -n 12
