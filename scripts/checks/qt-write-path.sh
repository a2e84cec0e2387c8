#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The serial port's other write path, through Qt's own buffer (the one systems other than Unix
# take), built on this machine too with the sanitizers into build-qt-write-path/, and the tests
# labelled serial (the port's own and the line faults') run against it. There a time-out drops
# everything still queued, and the tests expect exactly that.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset qt-write-path >/dev/null
cmake --build --preset qt-write-path --parallel "$(nproc)" \
  --target serial_port_tests fault_tests serial_soak port_holder control_lines_tests modem_line_trace
log=build-qt-write-path/ctest.log
ctest --preset qt-write-path --parallel "$(nproc)" >"$log" 2>&1 || {
  cat "$log"
  exit 1
}
grep -E "tests passed|Total Test time" "$log"
