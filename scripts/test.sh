#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and warnings as errors into
# build-tests/ (the tests preset), runs every test, then every further check in scripts/checks/
# (each one builds what it needs with its own preset).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset tests >/dev/null
cmake --build --preset tests --parallel "$(nproc)"
# The preset runs the window offscreen (no display needed) and sets the sanitizers' options.
ctest --preset tests --parallel "$(nproc)" | tee build-tests/ctest.log

shopt -s nullglob
for check in scripts/checks/*.sh; do
  echo "== ${check}"
  bash "${check}"
done

# One closing line for the whole run, once every check has passed too.
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' build-tests/ctest.log | tail -n 1)
failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' build-tests/ctest.log | tail -n 1)
skipped=$(grep -c '(Skipped)' build-tests/ctest.log || true)
echo "tests: $((total - failed - skipped)) passed, ${failed} failed, ${skipped} skipped"
