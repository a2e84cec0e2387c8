#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: cross-builds tessaly.exe, its tests and its installer into build-windows/
# (the windows preset, Debian's mingw-w64 against a Qt 6 SDK for Windows), then tests them under
# wine64 in a private wine prefix (build-windows/wine):
#   windows.sh            build, then test
#   windows.sh --build    build only
#   windows.sh --test     test what was built
# Tested: the system-neutral unit tests and the Windows side's own under wine; the serial line
# and the panel on COM1, which wine maps to the pseudo-terminal of the virtual radio (built for
# Linux with the tests preset), at each of the radio's rates, the bytes checked at the radio; a
# COM port another program holds; the network lines through the real rigctld, flrig and ser2net
# (rfc2217:// setting the radio's rate, and raw tcp://), run on Linux on loopback in front of the
# virtual radio, every frame checked at the radio, and each failed open (connection refused, no
# such host, no answer within 3 s) in the Linux words; the window started under Xvfb with the
# windows platform plugin and ended by its console's Ctrl+C, as File > Exit ends it; the window's
# layout tests with the Windows fonts and a menu font of Segoe UI's metrics at 100 to 200 %; the
# program's file (stripped, its version resource, manifest and icon); the installer installed
# silently (/S) over an older version (built here as 0.9.0), then uninstalled, the installed
# panel answering --version, and in German and Japanese (through a pipe and in a console) from
# the translations installed beside it, Qt's own with them; the home folder left as it was.
#
# The SDK: shared/toolchains/windows-sdk-x86_64.tar.xz, laid beside the clone for CI (found in
# the clone's parent folders, or where TESSALY_WINDOWS_TOOLCHAINS says), unpacked once into
# ${XDG_CACHE_HOME:-~/.cache}/tessaly/windows-sdk-<its sha256>; without it, one unpacked there
# before, else built once from Debian's sources by scripts/windows-sdk/build-windows-sdk.sh into
# that cache (root, ~11 min).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=$src/build-windows

do_build=true
do_test=true
case ${1:-} in
  --build) do_test=false ;;
  --test) do_build=false ;;
  "") ;;
  *)
    echo "usage: windows.sh [--build | --test]" >&2
    exit 2
    ;;
esac
step() { echo "== windows $(date -u +%T) $*"; }

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tessaly
find_toolchains() {
  if [ -n "${TESSALY_WINDOWS_TOOLCHAINS:-}" ]; then
    echo "$TESSALY_WINDOWS_TOOLCHAINS"
    return
  fi
  local dir=$src
  while [ "$dir" != / ]; do
    dir=$(dirname "$dir")
    if [ -f "$dir/shared/toolchains/windows-sdk-x86_64.tar.xz" ]; then
      echo "$dir/shared/toolchains"
      return
    fi
  done
}

sdk_folder() {
  local toolchains tarball sha
  toolchains=$(find_toolchains)
  tarball=${toolchains:+$toolchains/windows-sdk-x86_64.tar.xz}
  if [ -n "$tarball" ] && [ -f "$tarball" ]; then
    sha=$(sha256sum "$tarball" | cut -c1-16)
    local dir=$cache/windows-sdk-$sha
    if [ ! -f "$dir/windows-sdk-x86_64/share/windows-sdk/BUILDINFO.txt" ]; then
      step "unpacking $tarball into $dir" >&2
      mkdir -p "$cache"
      local part
      part=$(mktemp -d "$cache/.windows-sdk-$sha.XXXXXX")
      tar -C "$part" -xf "$tarball"
      rm -rf "$dir"
      mv "$part" "$dir"
    fi
    echo "$dir/windows-sdk-x86_64"
    return
  fi
  # A clone elsewhere (under /tmp, say) finds no shared/ folder: an SDK unpacked before serves.
  local unpacked
  for unpacked in "$cache"/windows-sdk-*/windows-sdk-x86_64; do
    if [ -f "$unpacked/share/windows-sdk/BUILDINFO.txt" ]; then
      echo "$unpacked"
      return
    fi
  done
  local dir=$cache/windows-sdk-built
  if [ ! -f "$dir/windows-sdk-x86_64.tar.xz" ]; then
    step "no prebuilt SDK found: building it from Debian's sources into $dir" >&2
    mkdir -p "$dir"
    OUT=$dir WORK=${WORK:-/var/tmp/tessaly-winsdk} bash "$src/scripts/windows-sdk/build-windows-sdk.sh" >&2
  fi
  if [ ! -f "$dir/unpacked/windows-sdk-x86_64/share/windows-sdk/BUILDINFO.txt" ]; then
    rm -rf "$dir/unpacked"
    mkdir -p "$dir/unpacked"
    tar -C "$dir/unpacked" -xf "$dir/windows-sdk-x86_64.tar.xz"
  fi
  echo "$dir/unpacked/windows-sdk-x86_64"
}

sdk=$(sdk_folder)
export TESSALY_WINDOWS_SDK=$sdk
export TESSALY_WINDOWS_TOOLCHAIN=$sdk/share/windows-sdk/mingw-w64-x86_64-posix.cmake
version=$(sed -n 's/^project(tessaly VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=$build/stage
setup=$build/tessaly-$version-setup.exe
portable=$build/tessaly-$version-windows-x86_64.zip

# The installer of the build in `dir` from its install in `dir`/stage, with its file lists: what
# it puts in place, and what its uninstaller takes away again, deepest first. `extra` (a path in
# the stage) is a file of its own put there first.
package() {
  local dir=$1 extra=${2:-}
  local stage=$dir/stage
  rm -rf "$stage"
  cmake --install "$dir" --prefix "$stage" >/dev/null
  if [ -n "$extra" ]; then
    mkdir -p "$(dirname "$stage/$extra")"
    echo "a file only this version has" >"$stage/$extra"
  fi
  (
    cd "$stage"
    {
      find . -type d | sort | while read -r folder; do
        rel=${folder#./}
        echo "SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
        find "$folder" -maxdepth 1 -type f | sort | while read -r f; do echo "File \"$stage/${f#./}\""; done
      done
      echo 'SetOutPath "$INSTDIR"'
    } >"$dir/files.nsh"
    {
      find . -type f | sort | while read -r f; do
        rel=${f#./}
        echo "Delete \"\$INSTDIR\\${rel//\//\\}\""
      done
      find . -mindepth 1 -type d | sort -r | while read -r d; do
        rel=${d#./}
        echo "RMDir \"\$INSTDIR\\${rel//\//\\}\""
      done
    } >"$dir/unfiles.nsh"
  )
  makensis -V2 -NOCD "$dir/tessaly.nsi"
}

if $do_build; then
  step "cross build (windows preset) against $sdk"
  start=$(date +%s)
  cmake --preset windows >/dev/null
  cmake --build --preset windows --parallel "${TESSALY_WINDOWS_PARALLEL:-$(nproc)}"
  step "cross build took $(($(date +%s) - start)) s"
  step "installer and portable archive"
  package "$build"
  rm -f "$portable"
  (cd "$stage" && TZ=UTC zip -q -X -r "$portable" .)
  # An older version, for the test of an install over one: the same sources under the number
  # 0.9.0, with a file the current version does not have (as a language it no longer ships).
  step "an older version's installer (0.9.0), to install this one over"
  start=$(date +%s)
  cmake --preset windows -B "$build/older" -DTESSALY_VERSION_OVERRIDE=0.9.0 -DBUILD_TESTING=OFF \
    >/dev/null
  cmake --build "$build/older" --parallel "${TESSALY_WINDOWS_PARALLEL:-$(nproc)}" \
    --target tessaly tessaly_lrelease
  package "$build/older" translations/tessaly_eo.qm
  step "the older version took $(($(date +%s) - start)) s"
  echo "windows: the program:   $build/tessaly.exe ($(du -h "$build/tessaly.exe" | cut -f1), stripped; its debug information: $build/tessaly.exe.debug)"
  echo "windows: its install:   $stage ($(du -sh "$stage" | cut -f1))"
  echo "windows: the installer: $setup ($(du -h "$setup" | cut -f1))"
  echo "windows: portable:      $portable ($(du -h "$portable" | cut -f1))"
fi

$do_test || exit 0
exec bash "$src/scripts/lib/windows_tests.sh" "$build" "$sdk" "$setup" "$portable" \
  "$build/older/tessaly-0.9.0-setup.exe"
