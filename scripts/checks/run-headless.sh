#!/usr/bin/env bash
# The README's run command on a machine without a display: it must show the panel at work
# against the virtual radio and leave a screenshot, not end in a Qt abort.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash scripts/run.sh 2>&1)
echo "$out" | tail -n 12
grep -q "set frequency 145.500 MHz" <<<"$out"
grep -q "mode FM" <<<"$out"
grep -q "split on" <<<"$out"
test -s build/demo/panel.png
