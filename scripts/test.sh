#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers into build-tests/, runs every
# test, then every further check in scripts/checks/ (each one builds what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DTESSALY_BUILD_TESTS=ON -DTESSALY_SANITIZE=ON >/dev/null
cmake --build build-tests --parallel "$(nproc)"

# The window runs offscreen in tests; no display is needed.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)" | tee build-tests/ctest.log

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
