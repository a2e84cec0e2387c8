#!/usr/bin/env bash
# Installs what is missing, builds the panel into build/ and starts it. On a machine without a
# display it shows the panel at work instead, against a virtual radio (scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset run >/dev/null
cmake --build --preset run --parallel "$(nproc)"

# A display, or a Qt platform someone chose on purpose (offscreen shows nobody anything).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  { [ -z "${QT_QPA_PLATFORM:-}" ] || [ "${QT_QPA_PLATFORM}" = offscreen ]; }; then
  echo "No display here: showing the panel at work against a virtual radio instead."
  echo
  exec bash scripts/demo.sh
fi

cat <<'TEXT'
Starting the panel. No radio at hand? Start a virtual one beside it, in another terminal:
    ./build/tessaly-virtual-rig --link /tmp/tessaly-ft857
then type /tmp/tessaly-ft857 into the COM port box, keep 4800 baud and press Open. Each frame
the panel sends shows in that terminal with what the radio made of it.
TEXT
exec ./build/tessaly
