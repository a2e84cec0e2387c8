#!/usr/bin/env bash
# Runs a command inside a private desktop of its own: an Xvfb server on a display number it
# picks itself, a private D-Bus session bus, and the accessibility bus that a screen reader
# would listen on (started on demand by the first AT-SPI client). Nothing of the caller's
# desktop is used or touched, and everything started here ends with the command.
#   desktop_session.sh COMMAND [ARG...]
set -euo pipefail

# Without these (a package build has none) the test is skipped (77), saying what is missing;
# where every peer is required (TESSALY_REQUIRE_PEERS=1) that is a failure.
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  found=$(command -v "$tool") && [ -x "$found" ] || {
    echo "desktop_session: $tool is missing (bash scripts/deps.sh test installs it)" >&2
    [ "${TESSALY_REQUIRE_PEERS:-}" = 1 ] && exit 1
    exit 77
  }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number it chose to the descriptor named by -displayfd.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
  echo "desktop_session: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

mkdir -m 700 "$work/runtime"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The panel on the X server, with Qt's bridge to the accessibility bus switched on.
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0 GTK_A11Y=atspi
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
