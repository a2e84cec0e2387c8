#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with the sanitizers and warnings as errors into
# build-tests/ (the tests preset), runs every test, then every further check in scripts/checks/
# (each one builds what it needs with its own preset).
set -euo pipefail
cd "$(dirname "$0")/.."

# A server started by a test partner's package (ser2net's, which listens on localhost:2000): a
# daemon of its own (parent PID 1) or the systemd unit. This run may leave none running that was
# not running before; the tests' own ser2net processes are their children and end with them.
running_ser2net() {
  {
    pgrep -x -P 1 ser2net || true
    if [ -d /run/systemd/system ] && systemctl is-active --quiet ser2net.service; then
      echo ser2net.service
    fi
  } | sort
}
ser2net_before=$(running_ser2net)
# The test partners too (every list in scripts/packages/); none of their services is started.
bash scripts/deps.sh test
# A test whose partner program is missing fails here (a package build skips it instead).
export TESSALY_REQUIRE_PEERS=1

# The clean-chroot package builds (CI, or TESSALY_TEST_CHROOT=1) share nothing with the rest of
# the run and spend most of their time fetching and unpacking: they start now, beside the build
# and the tests here, at a lower priority so that the timed parts here keep the cores they need,
# and are waited for at the end. A run that stops early stops them too.
chroot_pid=
if [ "${CI:-}" = true ] || [ "${TESSALY_TEST_CHROOT:-}" = 1 ]; then
  mkdir -p build-chroot
  setsid nice -n 10 bash scripts/checks/chroots.sh >build-chroot/chroots.out 2>&1 &
  chroot_pid=$!
  trap '[ -n "$chroot_pid" ] && kill -- "-$chroot_pid" 2>/dev/null || true' EXIT
  echo "== scripts/checks/chroots.sh started beside the rest (build-chroot/chroots.out)"
fi
cmake --preset tests >/dev/null
cmake --build --preset tests --parallel "$(nproc)"
# The Windows program (CI, or TESSALY_TEST_WINDOWS=1): cross-built into build-windows/ and tested
# under wine against the virtual radio just built, beside the tests here and at a lower priority,
# as the chroot jobs are; waited for at the end.
windows_pid=
if [ "${CI:-}" = true ] || [ "${TESSALY_TEST_WINDOWS:-}" = 1 ]; then
  mkdir -p build-windows
  setsid nice -n 10 bash scripts/checks/windows.sh >build-windows/windows.out 2>&1 &
  windows_pid=$!
  trap '[ -n "$chroot_pid" ] && kill -- "-$chroot_pid" 2>/dev/null || true
        [ -n "$windows_pid" ] && kill -- "-$windows_pid" 2>/dev/null || true' EXIT
  echo "== scripts/checks/windows.sh started beside the rest (build-windows/windows.out)"
fi
# The preset runs the window offscreen (no display needed), in the C locale whatever the
# caller's language (the tests that read translated texts choose their language themselves), and
# sets the sanitizers' options.
ctest --preset tests --parallel "$(nproc)" | tee build-tests/ctest.log

shopt -s nullglob
for check in scripts/checks/*.sh; do
  [ -n "$chroot_pid" ] && [ "$check" = scripts/checks/chroots.sh ] && continue
  [ -n "$windows_pid" ] && [ "$check" = scripts/checks/windows.sh ] && continue
  echo "== ${check}"
  bash "${check}"
done

# A check that ran beside the rest: waited for, its output shown, its failure the run's.
wait_beside() {
  local check=$1 pid=$2 out=$3 status=0
  echo "== $check (waiting for it)"
  wait "$pid" || status=$?
  cat "$out"
  [ "$status" -eq 0 ] || exit "$status"
}
if [ -n "$windows_pid" ]; then
  wait_beside scripts/checks/windows.sh "$windows_pid" build-windows/windows.out
  windows_pid=
fi

if [ -n "$chroot_pid" ]; then
  wait_beside scripts/checks/chroots.sh "$chroot_pid" build-chroot/chroots.out
  chroot_pid=
fi

left=$(comm -13 <(echo "$ser2net_before") <(running_ser2net) | tr '\n' ' ')
if [ -n "${left// /}" ]; then
  echo "test.sh: ser2net started during this run is still running: $left" >&2
  exit 1
fi

# One closing line for the whole run, once every check has passed too.
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' build-tests/ctest.log | tail -n 1)
failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' build-tests/ctest.log | tail -n 1)
skipped=$(grep -c '(Skipped)' build-tests/ctest.log || true)
echo "tests: $((total - failed - skipped)) passed, ${failed} failed, ${skipped} skipped"
