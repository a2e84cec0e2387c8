#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Clean Debian chroots for building and testing the tree on other releases and architectures.
#
#   chroot.sh make DIST DIR [ARCH...]   debootstrap DIST (bookworm, trixie) into DIR, a folder
#                                       under a build-* folder of the clone; each ARCH (arm64) is
#                                       added as a foreign architecture inside it
#   chroot.sh run DIR CMD...            run CMD in DIR as root, with /proc, /dev (null, zero,
#                                       random, tty, a private /dev/pts and /dev/shm) mounted
#   chroot.sh run-arm64 DIR CMD...      as run, and arm64 programs started inside (by CMD or by any
#                                       program it starts) run through the host's
#                                       qemu-aarch64-static: a binfmt_misc handler of its own,
#                                       in a user namespace of its own, seen by nothing else
#   chroot.sh copy-tree SRC DIR DEST    copy the committed and working files of the git tree SRC
#                                       (no build folders) to DEST inside DIR
#
# Every mount is made in a mount namespace of its own (unshare -m, private propagation) and
# undone by a trap on every way out, so nothing stays mounted on the machine, even when CMD is
# killed. Needs root (through sudo otherwise): debootstrap, mount and chroot do.
set -euo pipefail

mirror=${TESSALY_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${TESSALY_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
self=$(readlink -f "$0")

die() {
  echo "chroot: $*" >&2
  exit 1
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Refuse anything that is not a folder under a build* folder: this script deletes and mounts there.
check_dir() {
  local dir=$1
  case "/$(realpath -m "$dir")/" in
    */build*/?*/) ;;
    *) die "$dir is not a folder inside a build* folder" ;;
  esac
}

cmd_make() {
  [ $# -ge 2 ] || die "usage: chroot.sh make DIST DIR [ARCH...]"
  local dist=$1 dir=$2
  shift 2
  case $dist in
    bookworm | trixie) ;;
    *) die "unknown release $dist (bookworm or trixie)" ;;
  esac
  check_dir "$dir"
  dir=$(realpath -m "$dir")
  as_root rm -rf --one-file-system "$dir"
  mkdir -p "$(dirname "$dir")"
  # buildd: the essential packages and build-essential, nothing else. debootstrap mounts /proc
  # and more inside the new tree while it works: in a mount namespace of its own, so that none
  # of it outlives it, even when it is killed.
  as_root unshare --mount --propagation private \
    debootstrap --variant=buildd --components=main "$dist" "$dir" "$mirror" \
    >"$dir.debootstrap.log" 2>&1 || {
    tail -n 30 "$dir.debootstrap.log" >&2
    die "debootstrap $dist failed (log: $dir.debootstrap.log)"
  }
  as_root tee "$dir/etc/apt/sources.list" >/dev/null <<EOF
deb $mirror $dist main
deb $mirror $dist-updates main
deb $security_mirror $dist-security main
EOF
  # What every Debian machine has and debootstrap leaves out: localhost by name (the tests connect
  # to tcp://localhost:...).
  [ -e "$dir/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' |
    as_root tee "$dir/etc/hosts" >/dev/null
  # A build machine: no recommends, no questions.
  as_root tee "$dir/etc/apt/apt.conf.d/90tessaly" >/dev/null <<'EOF'
APT::Install-Recommends "false";
APT::Install-Suggests "false";
Dpkg::Use-Pty "false";
quiet "2";
EOF
  local arch
  for arch in "$@"; do
    as_root chroot "$dir" dpkg --add-architecture "$arch"
  done
  cmd_run "$dir" apt-get update
  cmd_run "$dir" env DEBIAN_FRONTEND=noninteractive apt-get -y dist-upgrade >>"$dir.debootstrap.log" 2>&1
}

# Runs in the new mount namespace: mounts, runs the command, unmounts.
cmd_inside() {
  local dir=$1
  shift
  # Global: the EXIT trap reads it after this function has returned.
  mounted=()
  undo() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
  }
  trap undo EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  # The chroot's root a mount point of its own, as a machine's root is: a program inside that
  # makes a mount namespace (unshare --mount, as the tests with a private /tmp do) changes the
  # propagation of its root, which the kernel refuses for a folder that is no mount point.
  mount --bind "$dir" "$dir" && mounted+=("$dir")
  mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
  mount -t tmpfs -o mode=755,nosuid devtmp "$dir/dev" && mounted+=("$dir/dev")
  local node
  for node in null zero full random urandom tty; do
    touch "$dir/dev/$node"
    mount --bind "/dev/$node" "$dir/dev/$node" && mounted+=("$dir/dev/$node")
  done
  mkdir -p "$dir/dev/pts" "$dir/dev/shm"
  # A devpts of its own: the tests' pseudo-terminals, numbered from 0 and gone afterwards.
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$dir/dev/pts" &&
    mounted+=("$dir/dev/pts")
  ln -sf pts/ptmx "$dir/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$dir/dev/shm" && mounted+=("$dir/dev/shm")
  ln -sf /proc/self/fd "$dir/dev/fd"
  ln -sf /proc/self/fd/0 "$dir/dev/stdin"
  ln -sf /proc/self/fd/1 "$dir/dev/stdout"
  ln -sf /proc/self/fd/2 "$dir/dev/stderr"
  cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
  local status=0
  chroot "$dir" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" || status=$?
  return "$status"
}

cmd_run() {
  [ $# -ge 2 ] || die "usage: chroot.sh run DIR CMD..."
  local dir=$1
  shift
  check_dir "$dir"
  dir=$(realpath "$dir")
  [ -x "$dir/usr/bin/env" ] || die "$dir holds no chroot (make it first)"
  as_root unshare --mount --propagation private bash "$self" __inside "$dir" "$@"
}

# The binfmt_misc handler a kernel (6.7 and later) keeps per user namespace: the namespace maps
# the same user and group numbers as outside, so files keep their owners, and has its own pid
# namespace, so that /proc can be mounted in the chroot.
cmd_run_arm64() {
  [ $# -ge 2 ] || die "usage: chroot.sh run-arm64 DIR CMD..."
  local dir=$1 qemu
  shift
  check_dir "$dir"
  dir=$(realpath "$dir")
  qemu=$(command -v qemu-aarch64-static) || die "qemu-aarch64-static is missing (qemu-user-static)"
  as_root unshare --user --map-root-user --mount \
    --propagation private --pid --fork --kill-child bash "$self" __inside_arm64 "$qemu" "$dir" "$@"
}

cmd_inside_arm64() {
  local qemu=$1
  shift
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc ||
    die "this kernel gives a user namespace no binfmt_misc of its own (Linux 6.7 and later do)"
  # ELF, 64-bit, little-endian, machine 183 (AArch64); F: qemu is opened now, outside the chroot.
  local magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
  local mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  printf '%s' ":qemu-aarch64:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register
  cmd_inside "$@"
}

cmd_copy_tree() {
  [ $# -eq 3 ] || die "usage: chroot.sh copy-tree SRC DIR DEST"
  local src=$1 dir=$2 dest=$3
  check_dir "$dir"
  dir=$(realpath "$dir")
  as_root rm -rf --one-file-system "$dir/$dest"
  as_root mkdir -p "$dir/$dest"
  # What git knows, plus new files not ignored: the tree as a fresh clone of this work would be.
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    (cd "$src" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$src" --null --no-recursion -T - -cf - | as_root tar -C "$dir/$dest" -xf -
}

[ $# -ge 1 ] || die "usage: chroot.sh make|run|run-arm64|copy-tree ..."
command=$1
shift
case $command in
  make) cmd_make "$@" ;;
  run) cmd_run "$@" ;;
  run-arm64) cmd_run_arm64 "$@" ;;
  __inside_arm64) cmd_inside_arm64 "$@" ;;
  copy-tree) cmd_copy_tree "$@" ;;
  __inside) cmd_inside "$@" ;;
  *) die "unknown command $command (make, run, run-arm64 or copy-tree)" ;;
esac
