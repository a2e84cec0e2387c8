#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the run command may install: everything scripts/packages/run.txt brings in, with every
# dependency (apt's view, recommends left out as deps.sh leaves them out), whatever this machine
# has installed already. None of it may be a test partner, and none of it may start a service
# of its own when installed: a user who only wants the panel gets no server running.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() {
  echo "run-deps: $*" >&2
  exit 1
}

mapfile -t run < <(sed 's/#.*//' scripts/packages/run.txt | tr -s ' \t' '\n' | sed '/^$/d')
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${run[@]}" 2>/dev/null | grep -v '^ ' | sed 's/:any$//' | sort -u)
[ "$(wc -l <<<"$closure")" -gt "${#run[@]}" ] ||
  fail "apt-cache found no dependencies of run.txt (apt-get update first?)"

# The programs the tests run beside the panel, and the tools only the test command uses.
partners=(ser2net flrig libhamlib-utils xvfb dbus at-spi2-core python3-pyatspi valgrind
  linux-perf clang clang-format-14 libgtest-dev libbenchmark-dev debhelper lintian reuse appstream)
for p in "${partners[@]}"; do
  ! grep -qxF "$p" <<<"$closure" || fail "the run command would install $p (a test partner)"
done

# Units that would start with the package. dpkg's own (it is always there) is no server.
started=()
while read -r p; do
  while read -r unit; do
    case ${unit##*/} in dpkg-db-backup.*) continue ;; esac
    started+=("$p: $unit")
  done < <(dpkg-query -L "$p" 2>/dev/null |
    grep -E '^(/usr)?/lib/systemd/system/[^/]*\.(service|socket)$' || true)
done <<<"$closure"
[ ${#started[@]} -eq 0 ] || fail "the run command would install services: ${started[*]}"
echo "run-deps: the run command brings in $(wc -l <<<"$closure") packages; no test partner and no service among them"
