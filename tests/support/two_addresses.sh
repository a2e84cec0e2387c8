#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a several-addresses test (the TCP link's, unless a program and test are given) where
# localhost really has two addresses: in a private mount namespace whose /etc/hosts lists both
# loopback addresses, in each order. Exit 77 (skipped)
# where this machine cannot make such a namespace.
set -u
net_tests=$1
test_name=${2:-ClientTest.TriesTheNextAddressWhenTheFirstRefuses}

if ! unshare -rm true 2>/dev/null; then
  echo "no private mount namespace here; skipped"
  exit 77
fi

hosts=$(mktemp)
trap 'rm -f "$hosts"' EXIT
for order in "::1 127.0.0.1" "127.0.0.1 ::1"; do
  : >"$hosts"
  for address in $order; do echo "$address localhost" >>"$hosts"; done
  out=$(unshare -rm sh -c 'mount --bind "$1" /etc/hosts && exec "$2" --gtest_filter="$3"' \
        sh "$hosts" "$net_tests" "$test_name" 2>&1)
  status=$?
  echo "$out"
  if [ $status -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test' <<<"$out" || grep -q 'SKIPPED' <<<"$out"; then
    echo "failed with localhost as: $order"
    exit 1
  fi
done
