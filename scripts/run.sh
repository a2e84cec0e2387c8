#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the panel needs and is missing (scripts/packages/run.txt:
# no test partners, nothing that starts a service), builds everything that `cmake --install`
# installs (and the demo) into
# build/ and starts the panel. On a machine without a display it shows the panel at work instead,
# against a virtual radio (scripts/demo.sh, which writes build/demo/). TESSALY_BUILD_DIR names
# another build folder than build/, as the checks do.
set -euo pipefail

usage() {
  cat <<'TEXT'
Usage: bash scripts/run.sh [--help]
Installs what building and running the panel needs and is missing (scripts/packages/run.txt),
builds the panel into build/ (or $TESSALY_BUILD_DIR) and starts it. Without a display it shows
the panel at work against a virtual radio instead (scripts/demo.sh).

  --help   show this text and do nothing else
TEXT
}
for arg in "$@"; do
  case $arg in
    -h | --help)
      usage
      exit 0
      ;;
    *)
      echo "run.sh: unknown argument '$arg'" >&2
      usage >&2
      exit 2
      ;;
  esac
done
cd "$(dirname "$0")/.."

export TESSALY_BUILD_DIR=${TESSALY_BUILD_DIR:-build}
build=$TESSALY_BUILD_DIR
bash scripts/deps.sh run
# The run preset, into $build (build/ unless told otherwise).
cmake --preset run -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# A display, or a Qt platform someone chose on purpose (offscreen shows nobody anything).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  { [ -z "${QT_QPA_PLATFORM:-}" ] || [ "${QT_QPA_PLATFORM}" = offscreen ]; }; then
  echo "No display here: showing the panel at work against a virtual radio instead."
  echo
  exec bash scripts/demo.sh
fi

shown=$build
[[ $shown == /* ]] || shown=./$shown
cat <<TEXT
Starting the panel. No radio at hand? Start a virtual one beside it, in another terminal:
    $shown/tessaly-virtual-rig --link /tmp/tessaly-ft857
then type /tmp/tessaly-ft857 into the COM port box, keep 4800 baud and press Open. Each frame
the panel sends shows in that terminal with what the radio made of it.
TEXT
exec "$shown/tessaly"
