#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program, cross-built and tested under wine64 (scripts/windows.sh): its unit tests,
# the serial line and the panel on COM ports mapped to the virtual radio at each rate, a refused
# port, the window on the windows platform plugin and its layout in the Windows fonts at 100 to
# 200 %, the program's metadata, the installer over an older version, the translations it
# installs, console text in any language, the portable archive, and the home folder untouched. It
# needs the virtual radio of the tests preset (build-tests/), which the test command builds
# first; the test command runs this beside its own tests, like the chroot jobs.
#
# A few minutes of wine, so this runs only in CI (CI=true) or when asked:
# TESSALY_TEST_WINDOWS=1 bash scripts/test.sh, or this script alone.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "${CI:-}" != true ] && [ "${TESSALY_TEST_WINDOWS:-}" != 1 ]; then
  echo "windows: skipped (wine is slow: CI=true or TESSALY_TEST_WINDOWS=1 runs it)"
  exit 0
fi
start=$(date +%s)
bash scripts/windows.sh
echo "windows: the whole check took $(($(date +%s) - start)) s"
