#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that a check catches what it is for: each fault, planted in a scratch copy of the tree,
# must make the check fail and be named in what it prints. Sourced by the checks:
#   planted_faults NAME COPY CHECK FAULT...
# NAME: the check's name in what this prints; COPY: a command that makes the scratch tree at the
# folder it is given, from this tree; CHECK: a command that checks the tree at the folder it is
# given; each FAULT is "what it is|what the check must print|the command that plants it", the
# command run in the copy. Returns non-zero, having said which, when a fault planted nothing or
# went unnoticed.
planted_faults() {
  local name=$1 copy=$2 check=$3 failed=0 scratch fault what expected plant before out
  shift 3
  scratch=$(mktemp -d)
  for fault in "$@"; do
    IFS='|' read -r what expected plant <<<"$fault"
    rm -rf "$scratch/tree"
    "$copy" "$scratch/tree"
    before=$(cd "$scratch/tree" && find . -type f -exec md5sum {} + | sort)
    (cd "$scratch/tree" && eval "$plant")
    if [ "$before" = "$(cd "$scratch/tree" && find . -type f -exec md5sum {} + | sort)" ]; then
      echo "$name: planting $what changed nothing" >&2
      failed=1
    elif out=$("$check" "$scratch/tree" 2>&1); then
      echo "$name: missed a fault ($what)" >&2
      failed=1
    elif ! grep -qF -- "$expected" <<<"$out"; then
      echo "$name: $what: expected '$expected' in:" >&2
      echo "$out" >&2
      failed=1
    fi
  done
  rm -rf "$scratch"
  [ "$failed" -eq 0 ] || return 1
  echo "$name: each of $# planted faults caught"
}
