#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a network namespace of its own, with loopback up and one more address on it
# (10.9.8.7, of no loopback range): servers on fixed ports (rigctld's 4532, flrig's 12345) then
# meet no other test's. Needs root; exit status 77 (skipped) where a namespace cannot be made.
set -euo pipefail
if ! unshare -n true 2>/dev/null; then
  echo "no private network namespace here (needs root): skipped"
  exit 77
fi
exec unshare -n bash -c 'ip link set lo up && ip addr add 10.9.8.7/32 dev lo && exec "$@"' \
  bash "$@"
