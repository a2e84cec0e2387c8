#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's tests under wine64, as scripts/windows.sh runs them:
#   windows_tests.sh BUILD SDK SETUP PORTABLE
# Everything runs in a private wine prefix (BUILD/wine) and a private X server; COM ports are
# mapped only through that prefix's registry (HKLM\Software\Wine\Ports) to pseudo-terminals of
# the virtual radio, which runs on Linux; the network lines reach the real rigctld, flrig and
# ser2net, which run on Linux on loopback in front of it (tests preset: tessaly-radio-server).
# Each step says what it checks and how long it took.
set -euo pipefail
build=$1
sdk=$2
setup=$3
portable=$4
older_setup=$5
src=$(cd "$(dirname "$0")/../.." && pwd)

# No wine-mono or wine-gecko prompts; and no menu builder, which would turn the installer's
# Start-menu entry (and the file types of wine's own programs) into desktop entries, icons and
# menus under the home folder.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
work=$build/wine-tests
rm -rf "$work"
mkdir -p "$work"
step() { echo "== windows $(date -u +%T) $*"; }
fail() {
  echo "windows: FAILED: $*" >&2
  exit 1
}
winpath() { echo "Z:${1//\//\\}"; }

# Until a program started in the background has printed its first line into `file` (within
# `seconds`, 5 unless given).
wait_for_first_line() {
  for _ in $(seq $((${2:-5} * 20))); do
    [ -s "$1" ] && return
    sleep 0.05
  done
}

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  "$wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT

# What the home folder holds where desktops keep menus, icons and settings: the tests must leave
# it as it was (checked at the end).
home_listing() {
  local dir
  for dir in "$HOME/.local" "$HOME/.config" "$HOME/Desktop"; do
    if [ -e "$dir" ]; then find "$dir" 2>/dev/null; fi
  done | sort
}
home_listing >"$work/home-before.txt"

started=$(date +%s)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  step "a wine prefix of its own: $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1
fi
# Test output on standard error rather than the debugger's channel; a crash ends the program
# rather than waiting at a dialog; offscreen text in DejaVu.
"$wine" reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\dejavu' /f \
  >/dev/null 2>&1
"$wine" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1 || true
# The menu builder off in the prefix too, for a wine started without this script's variables.
"$wine" reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null 2>&1
"$wineserver" -w

# The tests' programs load Qt from the SDK; the installed and portable programs bring their own.
sdk_path="Z:$sdk/bin"

step "unit tests under wine (ctest)"
t=$(date +%s)
WINEPATH=$sdk_path ctest --test-dir "$build" --output-on-failure --timeout 300 ||
  fail "the unit tests under wine"
echo "windows: unit tests took $(($(date +%s) - t)) s"

# The virtual radio (Linux) at `rate`, on a pseudo-terminal wine knows as COM42; and what starts
# the real servers in front of it (below), both built at once.
rig=$src/build-tests/tessaly-virtual-rig
radio_server=$src/build-tests/tessaly-radio-server
if [ ! -x "$rig" ] || [ ! -x "$radio_server" ]; then
  step "the virtual radio and the radio servers' starter for Linux (tests preset)"
  (cd "$src" && cmake --preset tests >/dev/null &&
    cmake --build --preset tests --target tessaly-virtual-rig tessaly-radio-server)
fi
rig_pid=
start_rig() {
  local rate=$1 log=$2
  "$rig" --baud "$rate" >"$log" 2>&1 &
  rig_pid=$!
  pids+=("$rig_pid")
  wait_for_first_line "$log"
  local pty
  pty=$(head -n 1 "$log")
  [ -c "$pty" ] || fail "the virtual radio did not start: $(cat "$log")"
  "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM42 /d "$pty" /f >/dev/null 2>&1
  # The prefix maps its ports when its server starts.
  "$wineserver" -w
}
# The reads rigctld and flrig poll the radio with, on their own (frequency and mode, receiver and
# transmitter status, EEPROM, meters): with `polls` set to "without-polls", left out of the
# frames counted and compared.
poll_opcodes='03|E7|F7|BB|BD'
# The frames the radio logged, in order, as "XX XX XX XX XX" (without the polls if asked), from
# line `from` + 1 of its log on.
frames_logged() {
  local log=$1 polls=${2:-} from=${3:-0}
  tail -n +"$((from + 1))" "$log" | sed -nE 's/^[0-9:.]+  (([0-9A-F]{2} ){4}[0-9A-F]{2})  .*/\1/p' |
    if [ "$polls" = without-polls ]; then grep -vE " ($poll_opcodes)\$" || true; else cat; fi
}
# Stops the radio once it has taken `count` frames (`polls` and `from` as for frames_logged; the
# last may still be on its way through the pseudo-terminal when the program that sent it ends),
# or after 5 s.
stop_rig() {
  local log=$1 count=${2:-0} polls=${3:-} from=${4:-0}
  for _ in $(seq 100); do
    [ "$(frames_logged "$log" "$polls" "$from" | grep -c . || true)" -ge "$count" ] && break
    sleep 0.05
  done
  kill -INT "$rig_pid" 2>/dev/null || true
  wait "$rig_pid" 2>/dev/null || true
}
# The frames the radio took, in order, as "XX XX XX XX XX" (`polls` and `from` as for
# frames_logged); fails on a frame the line garbled or a warning of the radio's.
frames_taken() {
  local log=$1 polls=${2:-} from=${3:-0}
  if grep -qiE 'garbl|garbage|warning' "$log"; then
    fail "the virtual radio saw a fault on the line: $(grep -iE 'garbl|garbage|warning' "$log")"
  fi
  frames_logged "$log" "$polls" "$from"
}

for rate in 4800 9600 38400; do
  step "the serial line and the panel on COM42 at $rate baud, frames checked at the radio"
  t=$(date +%s)
  log=$work/rig-$rate.log
  frames=$work/frames-$rate.txt
  start_rig "$rate" "$log"
  TESSALY_TEST_COM=COM42 TESSALY_TEST_BAUD=$rate TESSALY_TEST_FRAMES=$(winpath "$frames") \
    WINEPATH=$sdk_path timeout 300 "$wine" "$build/windows_serial_tests.exe" >"$work/serial-$rate.out" 2>&1 ||
    {
      cat "$work/serial-$rate.out"
      fail "the serial tests on COM42 at $rate baud"
    }
  [ -s "$frames" ] || fail "no frames were sent at $rate baud"
  stop_rig "$log" "$(grep -c . "$frames")"
  if ! diff <(tr -d '\r' <"$frames") <(frames_taken "$log") >"$work/frames-$rate.diff"; then
    cat "$log" "$work/frames-$rate.diff"
    fail "the radio did not get exactly the frames sent at $rate baud"
  fi
  echo "windows: $(wc -l <"$frames") frames at $rate baud reached the radio exactly ($(($(date +%s) - t)) s)"
done

# A pseudo-terminal whose other end reads nothing until told (SIGUSR1), then says how many bytes
# had come, mapped as COM44; `holder_pid` is its process.
holder_pid=
start_holder() {
  local out=$1
  python3 -c '
import fcntl, os, signal, sys, tty
signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGUSR1])
master, slave = os.openpty()
tty.setraw(slave)
print(os.ttyname(slave), flush=True)
signal.sigwait([signal.SIGUSR1])
fcntl.fcntl(master, fcntl.F_SETFL, os.O_NONBLOCK)
pending = 0
try:
    while True:
        pending += len(os.read(master, 65536))
except BlockingIOError:
    pass
print("pending", pending, flush=True)' >"$out" &
  holder_pid=$!
  pids+=("$holder_pid")
  wait_for_first_line "$out"
  "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM44 /d "$(head -n 1 "$out")" /f >/dev/null 2>&1
  "$wineserver" -w
}
# Runs the serial tests named by `filter` on COM44; prints the bytes that then reached the holder.
on_stalled_port() {
  local name=$1 filter=$2 out=$work/$1.txt
  start_holder "$out"
  TESSALY_TEST_STALLED_COM=COM44 WINEPATH=$sdk_path timeout 300 "$wine" \
    "$build/windows_serial_tests.exe" --gtest_filter="$filter" >"$work/$name.out" 2>&1 || {
    cat "$work/$name.out" >&2
    fail "$name"
  }
  grep -q '\[  PASSED  \] 1 test' "$work/$name.out" || fail "the test for $name did not run"
  kill -USR1 "$holder_pid"
  wait "$holder_pid"
  sed -n 's/^pending //p' "$out"
}

# A stalled line: a pseudo-terminal whose other end takes nothing (as a radio whose adapter stopped
# taking bytes). The writes fill the queue, one times out and drops the whole queue: afterwards
# nothing that was still queued reaches the radio.
step "a stalled COM port: the write times out, nothing queued goes out later"
t=$(date +%s)
pending=$(on_stalled_port stalled '*Stalled*')
# What the far end's line discipline had taken before the time-out has reached the far end (on a
# cable: the radio); it holds 4095 bytes at most. Anything beyond was still queued on the way,
# and a purged queue leaves nothing of that (left queued, about 20 KB more arrive here).
[ -n "$pending" ] && [ "$pending" -le 4095 ] ||
  fail "after the time-out $pending bytes were still on their way to the radio"
echo "windows: a stalled COM port timed out and dropped its queue ($(($(date +%s) - t)) s)"

# A port the system refuses, as Windows refuses one that another program has open: wine lets two
# programs have a COM port, so here the port's device node is one that may not be opened (on a
# file system mounted nodev, in a mount namespace of this test's own; root only).
if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
  step "a COM port the system refuses: \"Port isn't free\""
  log=$work/rig-refused.log
  start_rig 4800 "$log"
  pty=$(head -n 1 "$log")
  read -r major minor < <(stat -c '%t %T' "$pty")
  refused=$work/refused
  mkdir -p "$refused"
  "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM43 /d "$refused/port" /f >/dev/null 2>&1
  "$wineserver" -w
  TESSALY_TEST_REFUSED_COM=COM43 WINEPATH=$sdk_path unshare -m --propagation private bash -c '
    set -e
    mount -t tmpfs -o nodev tmpfs "$1"
    mknod "$1/port" c "$2" "$3"
    timeout 300 "$4" "$5" --gtest_filter="*Refuses*"
    "$6" -k 2>/dev/null || true' _ "$refused" "$((16#$major))" "$((16#$minor))" "$wine" \
    "$build/windows_serial_tests.exe" "$wineserver" >"$work/refused.out" 2>&1 ||
    {
      cat "$work/refused.out"
      fail "a refused COM port"
    }
  grep -q '\[  PASSED  \] 2 tests' "$work/refused.out" || {
    cat "$work/refused.out"
    fail "the refused port's tests did not both run"
  }
  stop_rig "$log"
  echo "windows: a refused COM port is \"Port isn't free\""
else
  echo "windows: skipped the refused COM port (needs root for a mount namespace)"
fi

# The network lines through the real programs, which run on Linux on loopback in front of the
# virtual radio as the Linux end-to-end tests run them (tessaly-radio-server, tests preset): the
# panel under wine opens the server's name and presses every button, and the radio must take
# exactly the frames sent (the programs' own polls aside), with no warning of a wrong rate or
# stop bits. rfc2217:// finds ser2net's line at 38400 baud and 1 stop bit and must set the
# radio's 9600 and 2 stop bits; tcp:// goes through a ser2net set up for the radio as it is.
server_pid=
# Starts `kind` (rigctld, flrig, ser2net SETTINGS) on the radio's line; its names in `out`, what
# the programs say in `out`.err.
start_server() {
  local out=$1 kind=$2 pty=$3
  shift 3
  "$radio_server" "$kind" "$pty" "$@" >"$out" 2>"$out.err" &
  server_pid=$!
  pids+=("$server_pid")
  wait_for_first_line "$out" 60
  grep -q :// "$out" || fail "$kind did not start: $(cat "$out" "$out.err")"
}
stop_server() {
  kill -TERM "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
# The panel on `name` at `rate` through the server; the radio's frames compared (`polls` as above)
# from when the server serves: rigctld reads the radio as it starts, swapping its VFOs and back.
through_server() {
  local what=$1 name=$2 rate=$3 log=$4 polls=${5:-}
  local frames=$work/frames-$what.txt before
  before=$(wc -l <"$log")
  TESSALY_TEST_LINE=$name TESSALY_TEST_BAUD=$rate TESSALY_TEST_FRAMES=$(winpath "$frames") \
    WINEPATH=$sdk_path timeout 300 "$wine" "$build/windows_network_tests.exe" \
    --gtest_filter='*ThroughTheServer' >"$work/$what.out" 2>&1 || {
    cat "$work/$what.out"
    fail "the panel through $what ($name)"
  }
  grep -q '\[  PASSED  \] 1 test' "$work/$what.out" || fail "the test through $what did not run"
  [ -s "$frames" ] || fail "no frames were sent through $what"
  stop_server
  stop_rig "$log" "$(grep -c . "$frames")" "$polls" "$before"
  if ! diff <(tr -d '\r' <"$frames") <(frames_taken "$log" "$polls" "$before") >"$work/frames-$what.diff"; then
    cat "$log" "$work/frames-$what.diff"
    fail "the radio did not get exactly the frames sent through $what"
  fi
}

for peer in rigctld flrig; do
  step "the panel on $peer:// through the real $peer (Linux, loopback), frames checked at the radio"
  t=$(date +%s)
  log=$work/rig-$peer.log
  start_rig 4800 "$log"
  start_server "$work/$peer.names" "$peer" "$(head -n 1 "$log")"
  name=$(head -n 1 "$work/$peer.names")
  through_server "$peer" "$name" 4800 "$log" without-polls
  echo "windows: the frames through $name reached the radio exactly ($(($(date +%s) - t)) s)"
done

step "the panel on rfc2217:// and tcp:// through ser2net (Linux, loopback), frames checked at the radio"
t=$(date +%s)
log=$work/rig-rfc2217.log
start_rig 9600 "$log"
start_server "$work/ser2net.names" ser2net "$(head -n 1 "$log")" 38400n81
name=$(sed -n 1p "$work/ser2net.names")
through_server rfc2217 "$name" 9600 "$log"
echo "windows: $name set the radio's 9600 baud, 2 stop bits; its frames reached the radio exactly"
log=$work/rig-raw.log
start_rig 4800 "$log"
start_server "$work/ser2net-raw.names" ser2net "$(head -n 1 "$log")" 4800n82
name=$(sed -n 2p "$work/ser2net-raw.names")
through_server raw "$name" 4800 "$log"
echo "windows: the frames through $name reached the radio exactly ($(($(date +%s) - t)) s)"

step "the trace: --trace FILE on COM42 at 4800 baud, and a file the panel cannot write"
t=$(date +%s)
log=$work/rig-trace.log
trace=$work/trace.txt
echo "an earlier run" >"$trace"
start_rig 4800 "$log"
printf '%s\n' "type comboBox1 COM42" "type comboBoxBaudRate 4800" "press btnOpenComPort" \
  "press btnRigModeFm" "press btnCloseComPort" "quit" |
  QT_QPA_PLATFORM=offscreen WINEPATH=$sdk_path timeout 120 "$wine" "$build/tessaly-demo.exe" \
    --trace "$(winpath "$trace")" >"$work/trace.out" 2>&1 ||
  {
    cat "$work/trace.out"
    fail "the window with --trace FILE"
  }
stop_rig "$log" 1
[ "$(frames_taken "$log" | tr '\n' '/')" = "08 00 00 00 07/" ] || {
  cat "$log"
  fail "FM did not reach the radio exactly with the trace on"
}
[ "$(head -n 1 "$trace" | tr -d '\r')" = "an earlier run" ] ||
  fail "--trace FILE did not add to the end of the file: $(cat "$trace")"
stamp='[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}'
for line in "line: open COM42 at 4800 baud" "line: opened COM42 at 4800 baud" \
  "panel: status: Port is openned" "line: send 08 00 00 00 07 set mode FM" "line: close .*COM42" \
  "line: closed"; do
  tr -d '\r' <"$trace" | grep -qE "^$stamp $line\$" || fail "the trace has no line '$line': $(cat "$trace")"
done
if grep -q "line: " "$work/trace.out"; then fail "--trace FILE printed the trace too"; fi
# The program's own --trace: a file it cannot write stops it before any window, exit status 2.
status=0
"$wine" "$build/stage/tessaly.exe" --trace 'Z:\no\such\folder\trace.txt' \
  >"$work/trace-refused.out" 2>&1 || status=$?
[ "$status" = 2 ] && grep -q 'tessaly: cannot write the trace to Z:\\no\\such\\folder\\trace.txt: ' \
  "$work/trace-refused.out" ||
  fail "tessaly.exe --trace with a file it cannot write: exit status $status, $(cat "$work/trace-refused.out")"
echo "windows: --trace FILE recorded the Open, FM's frame and the Close ($(($(date +%s) - t)) s)"

# The real window with the windows platform plugin on a private X server, from the installed
# layout (no SDK on the path): it comes up, and the console's Ctrl+C ends it as File > Exit does.
display=
for n in $(seq 490 499); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=:$n
    break
  fi
done
[ -n "$display" ] || fail "no free X display among :490 to :499"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.05
done
export DISPLAY=$display

# The window's layout as the Linux tests check it, on the windows platform plugin with the
# Windows fonts (wine's GDI finds the system's: Liberation Sans for the window, Noto Sans CJK for
# Japanese) and the menu font of Windows 10 and 11, Segoe UI 9 pt, stood in for by Open Sans 9 pt
# (fonts-open-sans: the nearest metrics here, its line a little taller): every control where the
# design puts it, every text fitting its control in every shipped language, and File and About
# on the menu bar; the menu bar and the texts' fit again at 125, 150 and 200 %.
step "the window's layout, its texts in every language and the menu bar in the Windows fonts"
t=$(date +%s)
# The system's menu font, as NONCLIENTMETRICS holds it: a LOGFONTW of 92 bytes (the height in
# pixels at 96 dpi, -12 for 9 pt; weight 400; DEFAULT_CHARSET; the face name, 32 UTF-16 units).
menu_font="Open Sans"
menu_logfont=F4FFFFFF000000000000000000000000900100000000000100000000
menu_logfont+=$(printf '%s' "$menu_font" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n' |
  tr a-f A-F)
menu_logfont=$(printf '%-184s' "$menu_logfont" | tr ' ' 0)
"$wine" reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v MenuFont /t REG_BINARY \
  /d "$menu_logfont" /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d windows /f >/dev/null 2>&1
# Windows left unmanaged: Xvfb runs no window manager, for whom wine would wait 2 s at each
# window's end.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
for dpi in 96 120 144 192; do
  scale=$(awk -v d=$dpi 'BEGIN { print d / 96 }')
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
  "$wineserver" -w
  # At 100 % every layout test; at the other scales the menu bar in the system's font and the
  # fit in every language (the others compare pixels of the window's picture, which a scale
  # enlarges, or try fonts of their own).
  filter='*'
  [ "$dpi" = 96 ] || filter='WindowLayout.MenusHold*:Shipped/WindowLayoutInLanguage.*'
  TESSALY_TEST_MENU_FONT=$menu_font TESSALY_TEST_SCALE=$scale TESSALY_REQUIRE_PEERS=1 \
    WINEPATH=$sdk_path timeout 300 "$wine" "$build/windows_layout_tests.exe" \
    --gtest_filter="$filter" >"$work/layout-$dpi.out" 2>&1 || {
    cat "$work/layout-$dpi.out"
    fail "the window's layout in the Windows fonts at $dpi dpi"
  }
  grep -q '\[  PASSED  \]' "$work/layout-$dpi.out" && ! grep -q SKIPPED "$work/layout-$dpi.out" ||
    fail "the layout tests at $dpi dpi did not all run: $(tail -5 "$work/layout-$dpi.out")"
done
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
"$wine" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
"$wine" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1 || true
"$wineserver" -w
echo "windows: the layout fits in every language, File and About on the bar in $menu_font at 100, 125, 150 and 200 % ($(($(date +%s) - t)) s)"

step "the window under Xvfb (windows plugin), driven to COM42 at 4800 baud"
t=$(date +%s)
log=$work/rig-window.log
start_rig 4800 "$log"
"$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d windows /f >/dev/null 2>&1
"$wineserver" -w
printf '%s\n' "type comboBox1 COM42" "type comboBoxBaudRate 4800" "press btnOpenComPort" \
  "text textBox1" "press btnRigModeFm" "press btnRigSplitOn" "press btnCloseComPort" "quit" |
  WINEPATH=$sdk_path timeout 120 "$wine" "$build/tessaly-demo.exe" >"$work/window.out" 2>&1 ||
  {
    cat "$work/window.out"
    fail "the window under Xvfb"
  }
"$wine" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1 || true
stop_rig "$log" 2
grep -q "ok Port is openned" "$work/window.out" || {
  cat "$work/window.out"
  fail "the window did not say the port is open"
}
[ "$(frames_taken "$log" | tr '\n' '/')" = "08 00 00 00 07/00 00 00 00 02/" ] || {
  cat "$log"
  fail "the window's presses did not reach the radio as FM and Split on"
}
echo "windows: the window on the windows plugin sent FM and Split on ($(($(date +%s) - t)) s)"

step "the installed layout's tessaly.exe under Xvfb, started from a console and ended by Ctrl+C"
# wine turns SIGINT to a program that shares a console into that console's Ctrl+C; the panel
# takes it the way File > Exit goes, and the exit status is File > Exit's.
"$wine" cmd /v:on /c "$(winpath "$build/stage/tessaly.exe") & echo exit status !errorlevel!" \
  >"$work/panel.out" 2>&1 &
console=$!
pids+=("$console")
# The panel's own process, by its command line (this build's path, as wine shows it).
panel_line=$(winpath "$build/stage/tessaly.exe" | sed 's/[][\.*^$]/\\&/g')
panel=
for _ in $(seq 300); do
  panel=$(pgrep -f -x "$panel_line" || true)
  if [ -n "$panel" ] && xwininfo -root -tree 2>/dev/null | grep -q '"Orbeck - Tessaly"'; then
    break
  fi
  panel=
  sleep 0.1
done
[ -n "$panel" ] || fail "the window did not come up: $(cat "$work/panel.out")"
kill -INT "$panel"
for _ in $(seq 100); do
  kill -0 "$console" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$console" 2>/dev/null && fail "Ctrl+C did not end the panel within 10 s"
grep -q "exit status 0" "$work/panel.out" || fail "the panel did not end as File > Exit: $(cat "$work/panel.out")"
echo "windows: the window came up on the windows plugin and Ctrl+C ended it as File > Exit"

# What Properties > Details shows of a Windows file: its version resource, as the resource
# compiler reads it back.
resources() { x86_64-w64-mingw32-windres -i "$1" -O rc 2>/dev/null; }
setup_version=$(basename "$setup" | sed 's/tessaly-\(.*\)-setup.exe/\1/')
# The version resource of `file` names the product and this version; `what` says which file.
expect_version_resource() {
  local what=$1 file=$2 version=$3 rc
  rc=$(resources "$file")
  grep -q "FILEVERSION ${version//./, }, 0" <<<"$rc" || fail "$what has no version $version resource"
  for key in ProductName ProductVersion FileDescription LegalCopyright CompanyName Comments; do
    grep -q "VALUE \"$key\"" <<<"$rc" || fail "$what's version resource has no $key"
  done
  grep -q 'VALUE "ProductVersion", "'"$version"'"' <<<"$rc" || fail "$what's ProductVersion is not $version"
}

step "the program's file: stripped, its debug information beside it, icon, manifest, version"
x86_64-w64-mingw32-objdump -h "$build/stage/tessaly.exe" >"$work/sections.txt"
grep -q '\.gnu_debuglink' "$work/sections.txt" || fail "tessaly.exe does not name its debug file"
! grep -qE '\.debug_|\.symtab' "$work/sections.txt" || fail "tessaly.exe ships its debug information"
x86_64-w64-mingw32-objdump -h "$build/tessaly.exe.debug" | grep -q '\.debug_line' ||
  fail "build-windows/tessaly.exe.debug holds no debug information"
expect_version_resource tessaly.exe "$build/stage/tessaly.exe" "$setup_version"
manifest=$(resources "$build/stage/tessaly.exe" | sed -n '/RT_MANIFEST/,/^END/p')
for want in PerMonitorV2 '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' '<longPathAware' asInvoker; do
  grep -q -- "$want" <<<"$manifest" || fail "tessaly.exe's manifest lacks $want"
done
# The icon: the five sizes Windows picks from, each once.
icon=$build/tessaly.ico
sizes=
for i in $(seq 0 $(($(od -An -tu2 -j4 -N2 "$icon") - 1))); do
  side=$(($(od -An -tu1 -j$((6 + 16 * i)) -N1 "$icon")))
  sizes+="${sizes:+ }$((side == 0 ? 256 : side))"
done
[ "$sizes" = "16 24 32 48 256" ] || fail "the icon holds the sizes $sizes"
[ "$(resources "$build/stage/tessaly.exe" | grep -c 'RT_ICON \*/')" = 5 ] ||
  fail "tessaly.exe does not hold the icon's five sizes"
echo "windows: tessaly.exe stripped ($(du -k "$build/stage/tessaly.exe" | cut -f1) KB; debug information in tessaly.exe.debug), version $setup_version, its manifest and icon at 16 to 256"

# Installed over an older version (the same sources built as 0.9.0, with a file this one does not
# have): one version stays, in its folder, under one uninstall entry, with exactly this version's
# files; the older one's own file is gone.
step "the installer: over an older version, --version, the translations, silent uninstall"
t=$(date +%s)
programs="$WINEPREFIX/drive_c/Program Files/Tessaly"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tessaly.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaly'
rm -rf "$programs"
"$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
"$wine" reg delete 'HKLM\Software\Tessaly' /f >/dev/null 2>&1 || true
# An entry value of the uninstall key, as reg prints it.
entry() { "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
"$wine" "$older_setup" /S >"$work/setup-older.out" 2>&1 || fail "the older installer: $(cat "$work/setup-older.out")"
"$wineserver" -w
[ "$(entry DisplayVersion)" = 0.9.0 ] || fail "the older version is not installed: $(entry DisplayVersion)"
[ -f "$programs/translations/tessaly_eo.qm" ] || fail "the older version's own file is not installed"
"$wine" "$setup" /S >"$work/setup.out" 2>&1 || fail "the installer: $(cat "$work/setup.out")"
"$wineserver" -w
[ -f "$programs/tessaly.exe" ] || fail "the installer put no tessaly.exe in $programs"
[ -f "$link" ] || fail "the installer made no Start-menu entry ($link)"
(cd "$build/stage" && find . -type f | sort) >"$work/staged.txt"
(cd "$programs" && find . -type f ! -name uninstall.exe | sort) >"$work/installed.txt"
diff "$work/staged.txt" "$work/installed.txt" ||
  fail "the install over the older version is not exactly this version's files"
entries=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
  tr -d '\r' | grep -c 'DisplayName *REG_SZ *Tessaly$' || true)
[ "$entries" = 1 ] || fail "$entries uninstall entries named Tessaly, not one"
[ "$(entry DisplayVersion)" = "$setup_version" ] || fail "the uninstall entry says version $(entry DisplayVersion)"
[ "$(entry InstallLocation)" = 'C:\Program Files\Tessaly' ] ||
  fail "the uninstall entry's InstallLocation is \"$(entry InstallLocation)\""
for value in URLInfoAbout HelpLink; do
  [ "$(entry "$value")" = "$(sed -n 's/^TESSALY_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")" ] ||
    fail "the uninstall entry's $value is \"$(entry "$value")\""
done
# EstimatedSize in KB: what the folder holds, within a tenth.
estimated=$(($(entry EstimatedSize)))
installed_kb=$(du -sk --apparent-size "$programs" | cut -f1)
[ $((estimated * 10)) -ge $((installed_kb * 9)) ] && [ $((estimated * 10)) -le $((installed_kb * 11)) ] ||
  fail "the uninstall entry's EstimatedSize is $estimated KB for $installed_kb KB installed"
expect_version_resource "the installer" "$setup" "$setup_version"
expect_version_resource "the uninstaller" "$programs/uninstall.exe" "$setup_version"
version=$("$wine" "$programs/tessaly.exe" --version | tr -d '\r')
[ "$version" = "tessaly $setup_version" ] ||
  fail "the installed panel answered --version with \"$version\""
# The installed panel in the desktop's language (wine takes the user's from LANG and LC_ALL): its
# command line's answers from translations/ beside it, and there the window's texts and Qt's own.
help=$(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$wine" "$programs/tessaly.exe" --help | tr -d '\r')
[ "${help#Aufruf: tessaly}" != "$help" ] ||
  fail "the installed panel did not answer --help in German: $help"
# Started by its name from a console elsewhere, found on the PATH: argv[0] is then only "tessaly",
# and the translations are found from where the program lies.
printf '@echo off\r\ncd /d C:\\\r\nset "PATH=C:\\Program Files\\Tessaly;%%PATH%%"\r\ntessaly --help\r\n' \
  >"$work/from_path.cmd"
help=$(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$wine" cmd /c "$(winpath "$work/from_path.cmd")" | tr -d '\r')
[ "${help#Aufruf: tessaly}" != "$help" ] ||
  fail "the installed panel, started by its name on the PATH, did not answer in German: $help"
# The command line's answers and a start-up failure in German and in Japanese: through a pipe as
# UTF-8, and in a console as Unicode (a pseudo-terminal, `script`, is the console wine gives; the
# panel started directly, and from cmd, where the windowed program finds cmd's console itself).
# The language through --language where the panel has it, else the desktop's (LANG; the
# terminal's characters UTF-8, LC_CTYPE).
language_option=false
"$wine" "$programs/tessaly.exe" --help | grep -q -- --language && language_option=true
printf '@"C:\\Program Files\\Tessaly\\tessaly.exe" %%*\r\n' >"$work/from_console.cmd"
in_language() {
  local language=$1 locale
  shift
  case $language in
    de) locale=de_DE ;;
    ja) locale=ja_JP ;;
  esac
  env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=$locale.UTF-8 LC_CTYPE=C.UTF-8 "$@"
}
# What a console showed: without the terminal's controls and carriage returns.
plain() { sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | tr -d '\r'; }
check_said() {
  local how=$1 language=$2 text=$3 first=$4
  iconv -f UTF-8 -t UTF-8 <<<"$text" >/dev/null 2>&1 || fail "$how in $language is not UTF-8: $text"
  [ "${text#"$first"}" != "$text" ] || fail "$how in $language does not start \"$first\": $text"
}
for language in de ja; do
  case $language in
    de) usage="Aufruf: tessaly" umlaut="für" ;;
    ja) usage="使い方: tessaly" umlaut="トランシーバー" ;;
  esac
  args=()
  $language_option && args=(--language "$language")
  help=$(in_language "$language" "$wine" "$programs/tessaly.exe" "${args[@]}" --help | tr -d '\r')
  check_said "--help through a pipe" "$language" "$help" "$usage"
  [[ $help == *"$umlaut"* ]] || fail "--help through a pipe in $language lost \"$umlaut\": $help"
  status=0
  said=$(in_language "$language" "$wine" "$programs/tessaly.exe" "${args[@]}" --dtr x 2>&1 >/dev/null |
    tr -d '\r') || status=$?
  [ "$status" = 2 ] || fail "--dtr x ended with $status, not 2"
  check_said "a failed start through a pipe" "$language" "$said" "tessaly: --dtr"
  [[ $said == *"tessaly --help"* && $said != *"(see tessaly --help)"* ]] ||
    fail "a failed start through a pipe is not in $language: $said"
  version=$(in_language "$language" "$wine" "$programs/tessaly.exe" "${args[@]}" --version | tr -d '\r')
  [ "$version" = "tessaly ${setup_version}" ] || fail "--version in $language said \"$version\""
  for start in "$(printf '%q' "$wine") $(printf '%q' "$programs/tessaly.exe")" \
    "$(printf '%q' "$wine") cmd /c $(printf '%q' "$(winpath "$work/from_console.cmd")")"; do
    help=$(in_language "$language" script -qec "$start ${args[*]} --help" /dev/null | plain)
    check_said "--help in a console" "$language" "$help" "$usage"
    [[ $help == *"$umlaut"* ]] || fail "--help in a console in $language lost \"$umlaut\": $help"
    # (script ends with the panel's status: 2.)
    said=$(in_language "$language" script -qec "$start ${args[*]} --dtr x" /dev/null | plain) || true
    check_said "a failed start in a console" "$language" "$said" "tessaly: --dtr"
  done
done
echo "windows: --help, --version and a failed start in German and Japanese: UTF-8 through a pipe, whole in a console"
TESSALY_TEST_INSTALLED=$(winpath "$programs") WINEPATH=$sdk_path timeout 120 "$wine" \
  "$build/installed_translations_tests.exe" >"$work/translations.out" 2>&1 || {
  cat "$work/translations.out"
  fail "the installed translations"
}
if ! grep -q '\[  PASSED  \] 1 test' "$work/translations.out" || grep -q SKIPPED "$work/translations.out"; then
  fail "the installed translations' test did not run: $(cat "$work/translations.out")"
fi
echo "windows: the installed panel speaks German from its translations/, Qt's own texts beside"
"$wine" "$programs/uninstall.exe" /S >"$work/uninstall.out" 2>&1 || fail "the uninstaller"
"$wineserver" -w
for _ in $(seq 100); do
  [ -e "$programs" ] || break
  sleep 0.1
done
[ ! -e "$programs" ] || fail "the uninstaller left: $(cd "$programs" && find . | tr '\n' ' ')"
[ ! -e "$link" ] || fail "the uninstaller left the Start-menu entry"
echo "windows: installed, answered \"$version\", uninstalled without a trace ($(($(date +%s) - t)) s)"

step "the portable archive: unpacked anywhere, it answers --version"
rm -rf "$work/portable"
mkdir -p "$work/portable"
unzip -q "$portable" -d "$work/portable"
version=$("$wine" "$work/portable/tessaly.exe" --version | tr -d '\r')
[ "${version#tessaly }" != "$version" ] || fail "the portable panel answered \"$version\""
echo "windows: the portable panel answered \"$version\""

step "the home folder as it was: nothing new under ~/.local, ~/.config, ~/Desktop"
"$wineserver" -w
home_listing >"$work/home-after.txt"
new_files=$(comm -13 "$work/home-before.txt" "$work/home-after.txt")
if [ -n "$new_files" ]; then
  # Wine's menu entries name the prefix they start: this one, or another program's on this machine.
  prefixes=$(grep -ho 'WINEPREFIX="[^"]*"' $new_files 2>/dev/null | sort -u | tr '\n' ' ' || true)
  fail "the home folder gained while the tests ran: $(tr '\n' ' ' <<<"$new_files")${prefixes:+(menu entries for $prefixes)}"
fi
echo "windows: the home folder is as it was"

echo "windows: every test passed under wine in $(($(date +%s) - started)) s"
