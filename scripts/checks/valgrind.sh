#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory soak: 1000 open, write and close cycles of the serial port on a pseudo-terminal under
# valgrind, built without the sanitizers (valgrind and they do not mix) into build-valgrind/.
# Any leak (definite, indirect or possible) or memory error fails the check. Qt's one-time set-up
# that stays reachable until exit is not a leak and is not reported; no suppressions are needed.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-valgrind
cmake --preset valgrind >/dev/null
cmake --build --preset valgrind --parallel "$(nproc)"

log="$build/valgrind.log"
status=0
valgrind --quiet --log-file="$log" --leak-check=full \
  --errors-for-leak-kinds=definite,indirect,possible --show-leak-kinds=definite,indirect,possible \
  --error-exitcode=1 "./$build/serial_soak" 1000 || status=$?
# valgrind notes the terminal ioctls it has no model of (exclusive use, line counters);
# those notes are noise, everything else it says is shown.
grep -vE 'noted but unhandled ioctl|spurious value errors|README_MISSING_SYSCALL' "$log" || true
exit "$status"
