#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a command needs, when any is missing:
#   deps.sh [run]        what building and running the panel needs: scripts/packages/run.txt
#   deps.sh test         that and the test partners: every list in scripts/packages/
#   deps.sh ... --dry-run   only print what would be installed, change nothing
# Safe to run again and again: with everything present it only checks.
#
# Some packages start a service of their own when installed (ser2net: ser2net.service, which
# listens on localhost:2000 for /dev/ttyS0). Nothing installed here is started: the install runs
# under a policy-rc.d that forbids starting services, and a unit such a package enabled is
# disabled again, so the machine runs no server it did not run before.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  echo "usage: deps.sh [run|test] [--dry-run]" >&2
  exit 2
}
what=run
dry_run=false
for arg in "$@"; do
  case $arg in
    run | test) what=$arg ;;
    --dry-run) dry_run=true ;;
    *) usage ;;
  esac
done

lists=(packages/run.txt)
[ "$what" = test ] && lists=(packages/*.txt)
mapfile -t packages < <(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)

# Installed for this machine's own architecture (or for all): qt6-base-dev:arm64 beside an amd64
# system is not the qt6-base-dev the build here needs. A name that gives its architecture
# (NAME:ARCH) is looked for as given.
native_arch=$(dpkg --print-architecture)
installed() {
  local wanted="$native_arch|all"
  [[ $1 == *:* ]] && wanted=${1##*:}
  dpkg-query -W -f='${Architecture} ${Status}\n' "${1%%:*}" 2>/dev/null |
    grep -Eq "^($wanted) install ok installed$"
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if $dry_run; then
  echo "deps.sh $what: ${#packages[@]} packages listed (${lists[*]})"
  if [ ${#missing[@]} -eq 0 ]; then
    echo "deps.sh $what: nothing to install"
  else
    echo "deps.sh $what would install: ${missing[*]}"
  fi
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Others may be installing at the same time: wait for the lock rather than fail.
apt_opts=(-y -qq --no-install-recommends -o DPkg::Lock::Timeout=600)

# The standard Debian way to keep maintainer scripts from starting services: a policy-rc.d that
# answers 101 (forbidden), there for this install only. One already in place that forbids it too
# (a container's) is left as it is; one that allows it is set aside and put back afterwards.
policy=/usr/sbin/policy-rc.d
saved_policy=$policy.tessaly-deps
ours=false
restore_policy() {
  $ours || return 0
  "${sudo_cmd[@]}" rm -f "$policy"
  if [ -e "$saved_policy" ]; then "${sudo_cmd[@]}" mv "$saved_policy" "$policy"; fi
  ours=false
}
policy_status=0
[ -x "$policy" ] && { "$policy" ser2net start >/dev/null 2>&1 || policy_status=$?; }
if [ "$policy_status" -ne 101 ]; then
  trap restore_policy EXIT
  [ -e "$policy" ] && "${sudo_cmd[@]}" mv "$policy" "$saved_policy"
  ours=true
  printf '#!/bin/sh\n# scripts/deps.sh: no service starts while it installs.\nexit 101\n' |
    "${sudo_cmd[@]}" tee "$policy" >/dev/null
  "${sudo_cmd[@]}" chmod 755 "$policy"
fi

"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install "${apt_opts[@]}" "${missing[@]}"
restore_policy
trap - EXIT

# Units that the packages installed now enabled, disabled again (they never ran: see above), so
# that they do not start at the next boot either. systemctl does this without systemd running too
# (as PID 1 or not); where systemd is not installed, nothing would start them.
if command -v systemctl >/dev/null; then
  for p in "${missing[@]}"; do
    installed "$p" || continue
    while read -r file; do
      case $file in
        /lib/systemd/system/*.service | /lib/systemd/system/*.socket | \
          /usr/lib/systemd/system/*.service | /usr/lib/systemd/system/*.socket)
          unit=${file##*/}
          if [ "$(systemctl is-enabled "$unit" 2>/dev/null)" = enabled ]; then
            "${sudo_cmd[@]}" systemctl disable --quiet "$unit" 2>/dev/null || true
            echo "deps.sh: $unit (from $p) not started, and left disabled"
          fi
          ;;
      esac
    done < <(dpkg-query -L "$p" 2>/dev/null)
  done
fi
