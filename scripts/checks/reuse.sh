#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Licence and copyright of every file, by the REUSE rules: `reuse lint` (Debian's reuse) must
# find each file's licence and copyright (a comment in its first lines, or .reuse/dep5 for the
# files that cannot carry one), and each licence's text in LICENSES/.
#
# A tree that has no .reuse/dep5 yet has not been given its per-file lines (a script run once,
# on all files at the same time): there, only what is already stated must be right (no licence
# without its text, no unknown identifier, every file readable), and the files still to do are
# counted.
set -euo pipefail
cd "$(dirname "$0")/../.."

command -v reuse >/dev/null || {
  echo "reuse: the reuse program is missing (bash scripts/deps.sh test installs it)" >&2
  exit 1
}
status=0
out=$(reuse lint 2>&1) || status=$?
summary_value() { sed -n "s/^\* $1: *//p" <<<"$out" | head -n 1; }

if [ -e .reuse/dep5 ] || [ -e REUSE.toml ]; then
  if [ "$status" -ne 0 ]; then
    echo "$out" >&2
    echo "reuse: the tree is not REUSE-compliant (above)" >&2
    exit 1
  fi
  echo "reuse: compliant; $(summary_value 'Files with license information') files with licence"
  exit 0
fi

faults=()
for field in "Bad licenses" "Licenses without file extension" "Missing licenses" "Read errors"; do
  value=$(summary_value "$field")
  case $value in "" | 0) ;; *) faults+=("$field: $value") ;; esac
done
if [ ${#faults[@]} -gt 0 ]; then
  echo "$out" >&2
  printf 'reuse: %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "reuse: no .reuse/dep5 yet; what is stated is right," \
  "$(summary_value 'Files with license information') files carry their licence so far"
