#!/usr/bin/env bash
# Installs what is missing, builds the panel into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target tessaly

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tessaly is built (build/tessaly), but it is a desktop program and this machine has no display."
  echo "Start it from a desktop session, where DISPLAY or WAYLAND_DISPLAY is set."
  exit 1
fi
exec ./build/tessaly
