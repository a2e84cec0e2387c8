#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a private desktop of its own: an Xvfb server on a display number it
# picks itself, a private D-Bus session bus, and the accessibility bus that a screen reader
# would listen on (started on demand by the first AT-SPI client). Nothing of the caller's
# desktop is used or touched, and everything started here ends with the command.
# With --wayland the display is a Wayland compositor instead (weston's headless backend, on a
# socket of its own in a private runtime folder) and Qt's wayland plugin draws the panel.
#   desktop_session.sh [--wayland] COMMAND [ARG...]
set -euo pipefail

wayland=false
if [ "${1:-}" = --wayland ]; then
  wayland=true
  shift
fi
display_server=Xvfb
$wayland && display_server=weston
# Without these (a package build has none) the test is skipped (77), saying what is missing;
# where every peer is required (TESSALY_REQUIRE_PEERS=1) that is a failure.
for tool in "$display_server" dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  found=$(command -v "$tool") && [ -x "$found" ] || {
    echo "desktop_session: $tool is missing (bash scripts/deps.sh test installs it)" >&2
    [ "${TESSALY_REQUIRE_PEERS:-}" = 1 ] && exit 1
    exit 77
  }
done

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0 GTK_A11Y=atspi

if $wayland; then
  # weston makes its socket once it is ready for clients; no panel, no screen saver.
  socket=tessaly-wayland
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 \
    --height=1024 --no-config >"$work/weston.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 300); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "desktop_session: weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
  fi
  export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
  status=0
  dbus-run-session -- "$@" || status=$?
  exit "$status"
fi

# Xvfb writes the display number it chose to the descriptor named by -displayfd.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server_pid=$!
display=
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
  echo "desktop_session: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

# The panel on the X server, with Qt's bridge to the accessibility bus switched on (above).
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
