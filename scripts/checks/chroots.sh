#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package built in clean chroots, made afresh each run under build-chroot/ from the
# Debian mirror (scripts/lib/chroot.sh): debootstrap's buildd set, then exactly the package's
# Build-Depends (apt-get build-dep), `dpkg-buildpackage -us -uc -b` with the hermetic tests, and
# lintian on the .changes (no error, no warning). Three jobs, run side by side (they share
# nothing):
#   bookworm        Debian 12, amd64
#   bookworm-arm64  Debian 12, cross-built for arm64 (Raspberry Pi OS 64-bit) with Debian's
#                   multiarch packages, the tests run through the host's qemu-aarch64-static
#   trixie          Debian 13, amd64; then the tests that need other programs (Hamlib's rigctl
#                   and rigctld, flrig, ser2net, Xvfb, weston, the accessibility bus), installed
#                   from Debian 13, on the package's build; each must pass
#
# debootstrap is heavy (a few minutes and about 1.5 GB per chroot), so this runs only in CI
# (CI=true) or when asked: TESSALY_TEST_CHROOT=1 bash scripts/test.sh, or this script alone.
# TESSALY_CHROOT_JOBS="trixie" picks jobs. Each job's log: build-chroot/<job>.log.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD

if [ "${CI:-}" != true ] && [ "${TESSALY_TEST_CHROOT:-}" != 1 ]; then
  echo "chroots: skipped (debootstrap is heavy: CI=true or TESSALY_TEST_CHROOT=1 runs it)"
  exit 0
fi

root=$src/build-chroot
chroot_sh=$src/scripts/lib/chroot.sh
mkdir -p "$root"
read -r -a jobs <<<"${TESSALY_CHROOT_JOBS:-bookworm bookworm-arm64 trixie}"
# The jobs share the machine's cores: each builds with its part of them.
parallel=${TESSALY_CHROOT_PARALLEL:-$(($(nproc) / ${#jobs[@]} > 1 ? $(nproc) / ${#jobs[@]} : 1))}

in_chroot() {
  local dir=$1
  shift
  bash "$chroot_sh" run "$dir" "$@"
}
# The arm64 job builds and tests where arm64 programs run through qemu (chroot.sh run-arm64).
build_mode=run
in_build_chroot() {
  local dir=$1
  shift
  bash "$chroot_sh" "$build_mode" "$dir" "$@"
}
apt_install() {
  local dir=$1
  shift
  in_chroot "$dir" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
}
step() { echo "== $(date -u +%T) $*"; }

# The tree as committed and edited, at /build/tessaly in the chroot; the packages land in /build.
package_build() {
  local dir=$1 arch=${2:-}
  local arch_opts=()
  [ -n "$arch" ] && arch_opts=(-a "$arch")
  bash "$chroot_sh" copy-tree "$src" "$dir" /build/tessaly
  step "Build-Depends ${arch:+for $arch }(apt-get build-dep)"
  in_chroot "$dir" sh -c "cd /build/tessaly && DEBIAN_FRONTEND=noninteractive \
    apt-get build-dep -y ${arch_opts[*]} ./"
  step "dpkg-buildpackage ${arch_opts[*]} -us -uc -b"
  in_build_chroot "$dir" sh -c "cd /build/tessaly && DEB_BUILD_OPTIONS=parallel=$parallel \
    dpkg-buildpackage ${arch_opts[*]} -us -uc -b"
  step "lintian"
  apt_install "$dir" lintian >/dev/null
  in_chroot "$dir" sh -c 'lintian --pedantic --info --fail-on error,warning /build/*.changes'
}

job_bookworm() {
  local dir=$root/bookworm
  step "debootstrap bookworm"
  bash "$chroot_sh" make bookworm "$dir"
  package_build "$dir"
}

job_bookworm_arm64() {
  local dir=$root/bookworm-arm64
  local qemu
  qemu=$(command -v qemu-aarch64-static) ||
    { echo "qemu-aarch64-static is missing (bash scripts/deps.sh test installs it)"; return 1; }
  step "debootstrap bookworm, arm64 added"
  bash "$chroot_sh" make bookworm "$dir" arm64
  step "cross compilers"
  apt_install "$dir" crossbuild-essential-arm64 >/dev/null
  # The host's emulator, statically linked, also inside: debian/rules gives it to CMake as the
  # cross build's emulator. Programs the tests start themselves go through it by binfmt_misc,
  # registered only for the chroot's commands (run-arm64), never for the machine.
  install -D -m 755 "$qemu" "$dir/usr/local/bin/qemu-aarch64-static"
  build_mode=run-arm64
  package_build "$dir" arm64
  step "the arm64 panel, started as a program"
  in_build_chroot "$dir" sh -c 'cd /build && rm -rf unpacked && dpkg-deb -x tessaly_*_arm64.deb unpacked &&
    readelf -h unpacked/usr/bin/tessaly | grep -q "Machine: *AArch64" &&
    unpacked/usr/bin/tessaly --version'
}

job_trixie() {
  local dir=$root/trixie
  step "debootstrap trixie"
  bash "$chroot_sh" make trixie "$dir"
  package_build "$dir"
  # The tests that need other programs, on the package's own build (obj-*), against Debian 13's
  # Hamlib and flrig. The lists are the test command's, less what Debian 13 names otherwise; the
  # Japanese font for the window's lists in Japanese.
  step "the other programs the tests drive, from Debian 13"
  apt_install "$dir" $(sed 's/#.*//' "$src"/scripts/packages/{cat-peers,desktop,network-line,network-faults,channels}.txt) \
    weston qt6-wayland libhamlib-utils fonts-noto-cjk >/dev/null
  in_chroot "$dir" sh -c 'dpkg-query -W -f "\${Package} \${Version}\n" libhamlib-utils flrig ser2net weston'
  # The build looks for ser2net when it is configured: again, now that it is there.
  step "the build configured again and brought up to date"
  in_chroot "$dir" sh -c "cd /build/tessaly/obj-* && cmake . >/dev/null && cmake --build . -j $parallel >/dev/null"
  step "ctest -L needs-display (Xvfb and weston, the accessibility bus)"
  in_chroot "$dir" sh -c 'cd /build/tessaly/obj-* && TESSALY_REQUIRE_PEERS=1 \
    QT_QPA_PLATFORM=offscreen ctest -L needs-display --output-on-failure --timeout 300'
  # Against Debian 13's Hamlib (4.6) and flrig (2.0), strictly: the tests take their forms
  # where only the form differs from Debian 12's (4.5, 1.4.7), and any failure fails the job.
  step "ctest -L needs-peers (rigctl, rigctld, flrig, ser2net)"
  in_chroot "$dir" sh -c 'cd /build/tessaly/obj-* && TESSALY_REQUIRE_PEERS=1 \
    QT_QPA_PLATFORM=offscreen ctest -L needs-peers --output-on-failure --timeout 300'
}

# One job in a shell of its own, so that its first failing step ends it (set -e).
if [ "${1:-}" = __job ]; then
  "job_${2//-/_}"
  exit 0
fi

declare -A pid_of started_at
for job in "${jobs[@]}"; do
  declare -F "job_${job//-/_}" >/dev/null || { echo "chroots: no job $job" >&2; exit 2; }
  started_at[$job]=$(date +%s)
  (
    status=0
    bash "$src/scripts/checks/chroots.sh" __job "$job" >"$root/$job.log" 2>&1 || status=$?
    echo "exit $status" >>"$root/$job.log"
  ) &
  pid_of[$job]=$!
  echo "chroots: $job started (log: build-chroot/$job.log)"
done

failed=()
for job in "${jobs[@]}"; do
  wait "${pid_of[$job]}" || true
  took=$(($(date +%s) - started_at[$job]))
  if [ "$(tail -n 1 "$root/$job.log")" = "exit 0" ]; then
    echo "chroots: $job passed in ${took} s"
  else
    echo "chroots: $job FAILED after ${took} s; the end of its log:" >&2
    tail -n 40 "$root/$job.log" >&2
    failed+=("$job")
  fi
done
# What each failing test said, last, where a reader of only the end of the output sees it: the
# tail above ends on ctest's summary, which names the test but not its failure.
for job in "${failed[@]}"; do
  echo "chroots: what failed in $job:" >&2
  grep -E -A8 ': Failure$|\*\*\*(Failed|Timeout|Exception)|C\+\+ exception' "$root/$job.log" | tail -n 60 >&2 || true
done
# Nothing may stay mounted under the build folder, whatever happened.
if grep -q " $root/" /proc/mounts; then
  echo "chroots: still mounted under $root:" >&2
  grep " $root/" /proc/mounts >&2
  exit 1
fi
[ ${#failed[@]} -eq 0 ] || { echo "chroots: failed: ${failed[*]}" >&2; exit 1; }
echo "chroots: all checks passed"
