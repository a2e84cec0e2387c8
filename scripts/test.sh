#!/usr/bin/env bash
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
cmake --preset tests >/dev/null
cmake --build --preset tests --parallel "$(nproc)"
# The preset runs the window offscreen (no display needed) and sets the sanitizers' options.
ctest --preset tests --parallel "$(nproc)" | tee build-tests/ctest.log

shopt -s nullglob
for check in scripts/checks/*.sh; do
  echo "== ${check}"
  bash "${check}"
done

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
