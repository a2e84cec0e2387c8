#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel at work without a radio and without a display: starts the virtual radio, starts the
# real window offscreen, opens the radio's port, presses a few buttons, prints what the radio
# received and made of it, and saves a screenshot of the window under build/demo/ (under
# $TESSALY_BUILD_DIR/demo/ when that names another build folder).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TESSALY_BUILD_DIR:-build}
bash scripts/deps.sh run
# The run preset, into $build (build/ unless told otherwise).
cmake --preset run -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tessaly-virtual-rig tessaly-demo >/dev/null

out=$build/demo
mkdir -p "$out"
rig_log=$out/virtual-rig.log
shot=$out/panel.png
rm -f "$shot"

cleanup=()
on_exit() { for c in "${cleanup[@]}"; do eval "$c" || true; done; }
trap on_exit EXIT
# Qt wants a private runtime folder; a machine without a desktop session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  cleanup+=("rm -rf '$XDG_RUNTIME_DIR'")
fi

# The radio ends by itself after the three frames the panel sends below.
"$build/tessaly-virtual-rig" --frames 3 >"$rig_log" 2>&1 &
rig_pid=$!
cleanup+=("kill $rig_pid 2>/dev/null")
port=
for _ in $(seq 100); do
  port=$(head -n 1 "$rig_log" 2>/dev/null || true)
  [[ $port == /* ]] && break
  port=
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "The virtual radio did not start:" >&2
  cat "$rig_log" >&2
  exit 1
fi
echo "Virtual FT-857 started on $port (4800 baud, 8N2)."
echo
echo "The panel, offscreen, as an operator would work it:"

coproc PANEL { QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/tessaly-demo"; }
cleanup+=("kill $PANEL_PID 2>/dev/null")
read -r -t 30 ready <&"${PANEL[0]}" || ready=
[ "$ready" = ready ] || { echo "The panel did not come up." >&2; exit 1; }

# Runs one panel command and shows it with the panel's answer (after a press: the status box).
panel() {
  local reply status
  echo "$1" >&"${PANEL[1]}"
  read -r -t 30 reply <&"${PANEL[0]}" || { echo "The panel did not answer: $1" >&2; exit 1; }
  status=${reply#ok}
  [ -n "${2:-}" ] && printf '  %-34s status box: %s\n' "$2" "${status# }"
  [[ $reply == ok* ]] || { echo "The panel refused: $1: $reply" >&2; exit 1; }
}

panel "type comboBox1 $port"
panel "type comboBoxBaudRate 4800"
panel "press btnOpenComPort" "Open $port at 4800"
panel "type txtRigFreq 145500"
panel "press radioBtnRigkHz"
# The radio may drop frames that come closer than about 90 ms; an operator is slower than that.
panel "press btnRigSetFreq" "Set 145500 kHz"
panel "wait 150"
panel "press btnRigModeFm" "FM"
panel "wait 150"
panel "press btnRigSplitOn" "Split ON"
panel "screenshot $shot"
panel "press btnCloseComPort" "Close"
echo quit >&"${PANEL[1]}"

for _ in $(seq 100); do
  kill -0 "$rig_pid" 2>/dev/null || break
  sleep 0.05
done
echo
echo "What the virtual radio received and made of it:"
tail -n +3 "$rig_log" | sed 's/^/  /'
if kill -0 "$rig_pid" 2>/dev/null; then
  echo "The virtual radio did not get all three frames." >&2
  exit 1
fi
echo
echo "Screenshot of the panel: $(realpath "$shot")"
echo "On a desktop, bash scripts/run.sh starts the panel itself; start $build/tessaly-virtual-rig"
echo "beside it and open the port it prints."
