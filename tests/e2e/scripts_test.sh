#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's scripts as a user meets them, with the package tools and the build tools they
# call replaced by stand-ins on PATH that note every call (nothing is installed or built):
#   run.sh --help prints its usage and does nothing else; an unknown argument does nothing either;
#   deps.sh counts a package as installed only for this machine's own architecture (or all):
#   qt6-base-dev:arm64 on an amd64 machine leaves qt6-base-dev to install.
# Usage: scripts_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir "$work/bin"
calls=$work/calls
for tool in cmake apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$calls" >"$work/bin/$tool"
done
# dpkg: this machine is amd64. dpkg-query: every package installed for amd64, except those named
# in $FOREIGN (installed for arm64 only) and those in $ALL (architecture all).
cat >"$work/bin/dpkg" <<'SH'
#!/bin/sh
[ "$1" = --print-architecture ] && { echo amd64; exit 0; }
exit 1
SH
cat >"$work/bin/dpkg-query" <<'SH'
#!/bin/sh
for name; do :; done
case " $FOREIGN " in *" $name "*) echo "arm64 install ok installed"; exit 0 ;; esac
case " $ALL " in *" $name "*) echo "all install ok installed"; exit 0 ;; esac
echo "amd64 install ok installed"
SH
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

# run.sh --help
rm -f "$calls"
out=$(TESSALY_BUILD_DIR="$work/build" bash "$source_dir/scripts/run.sh" --help 2>&1) ||
  fail "run.sh --help ended with $?"
[[ $out == "Usage: bash scripts/run.sh"* ]] || fail "run.sh --help printed: $out"
[ ! -e "$calls" ] || fail "run.sh --help called: $(cat "$calls")"
[ ! -e "$work/build" ] || fail "run.sh --help made a build folder"
status=0
bash "$source_dir/scripts/run.sh" --frobnicate >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "run.sh with an unknown argument ended with $status, not 2"
[ ! -e "$calls" ] || fail "run.sh with an unknown argument called: $(cat "$calls")"

# deps.sh and the architecture
check_deps() { # FOREIGN ALL EXPECTED
  local out
  out=$(FOREIGN=$1 ALL=$2 bash "$source_dir/scripts/deps.sh" run --dry-run 2>&1) ||
    fail "deps.sh --dry-run ended with $?"
  grep -qF -- "$3" <<<"$out" || fail "deps.sh with FOREIGN='$1' ALL='$2' said: $out"
}
check_deps "qt6-base-dev" "" "would install: qt6-base-dev"
check_deps "qt6-base-dev cmake" "" "would install: cmake qt6-base-dev"
check_deps "" "qt6-base-dev" "nothing to install"
check_deps "" "" "nothing to install"
[ ! -e "$calls" ] || fail "deps.sh --dry-run called: $(cat "$calls")"

[ "$failures" -eq 0 ] && echo "scripts: run.sh --help and deps.sh's architecture as a user meets them"
exit $((failures > 0))
