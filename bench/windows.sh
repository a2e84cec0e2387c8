#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program measured beside the Linux one, in the same run (never asserted, not part of
# the test command):
#   bash bench/windows.sh [--fresh] [--tests] [--rounds 3] [--presses 60] [--opens 20]
# First the cross build as scripts/windows.sh makes it (--fresh: from an empty build-windows/),
# its time and sizes; with --tests also the time of the test run under wine. Then open and press
# to frame through the real window offscreen, the same program (bench/press_on_port.cpp) built
# for Linux (build-bench/) and for Windows (build-windows/, run under wine64): on a pseudo-terminal
# whose far end (bench/far_end.py) stamps each frame as it comes, which the Windows program opens
# as COM42 (a wine prefix of the benchmark's own, build-windows/wine-bench, maps it). The two
# take turns, round by round, so that both see the same machine. Each case is a line of `cases`
# below, the serial line and a network line (tcp:// to far_end.py's loopback server) each on both.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD

fresh=false
tests=false
rounds=3
presses=60
opens=20
while [ $# -gt 0 ]; do
  case $1 in
    --fresh) fresh=true ;;
    --tests) tests=true ;;
    --rounds) rounds=$2 && shift ;;
    --presses) presses=$2 && shift ;;
    --opens) opens=$2 && shift ;;
    *)
      echo "usage: bench/windows.sh [--fresh] [--tests] [--rounds N] [--presses N] [--opens N]" >&2
      exit 2
      ;;
  esac
  shift
done

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); $(/usr/lib/wine/wine64 --version)"

# The cross build, timed: wall clock and the CPU time of everything it ran.
$fresh && rm -rf build-windows
TIMEFORMAT="%R %U %S"
{ time bash scripts/windows.sh --build >build-windows.bench.log 2>&1; } 2>build-windows.bench.time ||
  {
    cat build-windows.bench.log
    exit 1
  }
mv build-windows.bench.log build-windows/bench-build.log
read -r wall user sys <build-windows.bench.time
rm -f build-windows.bench.time
echo "cross build ($($fresh && echo "from empty" || echo "incremental"), with the installer and archive):" \
  "${wall} s, $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }') CPU-seconds"
sed -n 's/^== windows [0-9:]* cross build took \(.*\)/  of which the compiling and linking: \1/p' build-windows/bench-build.log
grep -E '^windows: ' build-windows/bench-build.log | sed 's/^windows: /  /'
du -sh --apparent-size build-windows/tessaly.exe | awk '{ print "  tessaly.exe: " $1 }'
if $tests; then
  start=$(date +%s.%N)
  bash scripts/windows.sh --test >build-windows/bench-tests.log 2>&1 || {
    tail -30 build-windows/bench-tests.log
    exit 1
  }
  echo "the tests under wine: $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }') s"
fi

# Both halves of the press-to-frame benchmark.
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_press_on_port >/dev/null
cmake --build build-windows --target bench_press_on_port >/dev/null
native=$src/build-bench/bench_press_on_port
windows=$src/build-windows/bench_press_on_port.exe
sdk=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' build-windows/CMakeCache.txt)
[ -f "$sdk/bin/Qt6Core.dll" ] || { echo "no Qt SDK found for build-windows ($sdk)" >&2; exit 1; }

# No menu builder: nothing of wine's goes into the home folder's menus and icons.
export WINEPREFIX=$src/build-windows/wine-bench WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="Z:${sdk//\//\\}\\bin"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1
fi
"$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\dejavu' /f \
  >/dev/null 2>&1
"$wineserver" -w

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
far=
cleanup() {
  [ -n "$far" ] && kill "$far" 2>/dev/null
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR=$work

# One run of `case`: the far end of its kind (pty or tcp), the panel's half on Linux or under
# wine on it; the far end's stamps and the panel's lines into $work/<case>.<round>.
run_case() {
  local label=$1 kind=$2 system=$3 round=$4 out
  out=$work/$(echo "$label" | tr -c 'a-zA-Z0-9\n' _).$round
  python3 "$src/bench/far_end.py" "$kind" >"$out.far" &
  far=$!
  for _ in $(seq 100); do
    [ -s "$out.far" ] && break
    sleep 0.05
  done
  local line port
  line=$(head -n 1 "$out.far")
  port=$line
  if [ "$system" = wine ] && [ "$kind" = pty ]; then
    # The prefix maps its ports when its server starts.
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v COM42 /d "$line" /f >/dev/null 2>&1
    "$wineserver" -w
    port=COM42
  fi
  local program=$native
  [ "$system" = wine ] && program="$wine $windows"
  # shellcheck disable=SC2086 # the program may be wine and the .exe
  # Its errors (and what a wine server it started says as it ends) into a file of its own.
  timeout 600 $program --port "$port" --presses "$presses" --opens "$opens" 2>"$out.err" |
    tr -d '\r' >"$out.panel" || {
    cat "$out.err" >&2
    echo "$label: the panel's half failed" >&2
    exit 1
  }
  sleep 0.3
  kill "$far"
  wait "$far" 2>/dev/null || true
  far=
  echo "$label" >"$out.label"
}

# label | far end | the panel's system.
cases=(
  "serial line, Linux|pty|linux"
  "serial line (COM42), Windows under wine|pty|wine"
  "tcp:// on loopback, Linux|tcp|linux"
  "tcp:// on loopback, Windows under wine|tcp|wine"
)
for round in $(seq "$rounds"); do
  # Turns change order each round.
  order=("${cases[@]}")
  [ $((round % 2)) -eq 0 ] && mapfile -t order < <(printf '%s\n' "${cases[@]}" | tac)
  for c in "${order[@]}"; do
    IFS='|' read -r label kind system <<<"$c"
    run_case "$label" "$kind" "$system" "$round"
  done
done

echo
echo "$rounds rounds of $opens opens and $presses presses (USB, Set 145725 kHz, VFO A/B in turn," \
  "215 ms apart) through the real window offscreen, 4800 baud; times in ms: median (p10 to p90) max"
python3 - "$work" "${cases[@]}" <<'PY'
import glob, os, sys

work, cases = sys.argv[1], [c.split("|")[0] for c in sys.argv[2:]]

def pct(v, p):
    v = sorted(v)
    return v[min(int(p / 100 * (len(v) - 1) + 0.5), len(v) - 1)]

def figure(v):
    return f"{pct(v, 50):7.2f} ({pct(v, 10):.2f} to {pct(v, 90):.2f}) {max(v):7.2f}"

print(f"{'':42} {'open':30} {'press to frame':30} click handled (median)")
for label in cases:
    opens, to_frame, handled = [], [], []
    for label_file in glob.glob(os.path.join(work, "*.label")):
        if open(label_file).read().strip() != label:
            continue
        base = label_file[: -len(".label")]
        panel = [l.split() for l in open(base + ".panel")]
        frames = [l.split() for l in open(base + ".far") if l.startswith("frame ")]
        opens += [float(l[1]) / 1000 for l in panel if l[0] == "open"]
        pressed = [l for l in panel if l[0] == "press"]
        if len(frames) != len(pressed):
            sys.exit(f"{label}: {len(pressed)} presses but {len(frames)} frames reached the far end")
        for p, f in zip(pressed, frames):
            if p[2] != f[2]:
                sys.exit(f"{label}: pressed for {p[2]}, the far end got {f[2]}")
            to_frame.append((int(f[1]) - int(p[1])) / 1e6)
            handled.append(float(p[3]) / 1000)
    print(f"{label:42} {figure(opens):30} {figure(to_frame):30} {pct(handled, 50):.2f}")
PY
