#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A press's way to the line, counted: the real window (tessaly-demo, offscreen) presses USB on the
# virtual radio's pseudo-terminal, and through rigctld in front of it, under gdb, which stops at
# the system call that puts the frame on its way and prints the calls from the click's slot down
# to it, the files they are in, and every call on the way that asks whether the port is open.
#   bash bench/press_hops.sh [BUILD]
# BUILD holds tessaly-demo and tessaly-virtual-rig built for debugging without sanitizers (no
# inlining, no sanitizer's own calls); without it they are built into build-hops/. Needs gdb, and
# rigctld for the second count.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD

build=${1:-}
if [ -z "$build" ]; then
  build=build-hops
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target tessaly-demo tessaly-virtual-rig >/dev/null
fi
build=$(cd "$build" && pwd)
command -v gdb >/dev/null || { echo "press_hops.sh: gdb is missing (Debian: gdb)" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR="$scratch"

"$build/tessaly-virtual-rig" >"$scratch/rig.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$scratch/rig.log" ] && break; sleep 0.1; done
radio=$(head -1 "$scratch/rig.log")

# count NAME PORT: the press on the line PORT names
count() {
  printf 'type comboBox1 %s\npress btnOpenComPort\npress btnRigModeUsb\nquit\n' "$2" >"$scratch/in"
  HOPS_IN="$scratch/in" HOPS_OUT="$scratch/out" timeout 300 \
    gdb -batch -x "$here/bench/press_hops_gdb.py" "$build/tessaly-demo" >"$scratch/gdb" 2>&1 || true
  echo "== $1 ($2)"
  /usr/bin/python3 - "$scratch/gdb" <<'PY'
import re
import sys

frames, asks = [], []
for line in open(sys.argv[1]):
    line = line.rstrip("\n")
    if line.startswith("ASK "):
        asks.append(line[4:])
    m = re.match(r"#\d+\s+(?:0x[0-9a-f]+ in )?(.*)$", line)
    if m:
        where = re.search(r" (?:at|from) (\S+?)(?::\d+)?$", m.group(1))
        frames.append((m.group(1), where.group(1) if where else "?"))
if not frames:
    sys.exit("no stack: the press did not reach the line")
# Qt's call of the slot (QSlotObject / QFunctorSlotObject ...::impl) and everything below it.
top = next(i for i, f in enumerate(frames) if "SlotObject" in f[0] and "::impl" in f[0])
chain = list(reversed(frames[:top]))
own = lambda f: f[1].startswith("../") and "/src/" in f[1] and "sysdeps" not in f[1]
short = lambda path: path.split("/src/", 1)[1] if "/src/" in path else path.rsplit("/", 1)[-1]
files = []
for f in chain:
    if own(f) and (not files or files[-1] != short(f[1])):
        files.append(short(f[1]))
print("calls from the slot to the system call: %d, in the panel's own code: %d"
      % (len(chain), sum(1 for f in chain if own(f))))
for f in chain:
    if own(f) or f is chain[-1]:
        print("    %-70s %s" % (re.sub(r"\(.*", "", f[0])[:70], short(f[1])))
print("files: %s (%d crossings)" % (" -> ".join(files), len(files) - 1))
print("calls that ask whether the port is open: %d" % len(asks))
for ask in asks:
    print("    " + ask)
PY
}

count "serial" "$radio"
if command -v rigctld >/dev/null; then
  port=$((20000 + RANDOM % 20000))
  rigctld -m 1022 -r "$radio" -s 4800 -T 127.0.0.1 -t "$port" >"$scratch/rigctld.log" 2>&1 &
  pids+=($!)
  sleep 1
  count "rigctld" "rigctld://127.0.0.1:$port"
else
  echo "== rigctld: skipped, rigctld is missing (Debian: libhamlib-utils)"
fi
