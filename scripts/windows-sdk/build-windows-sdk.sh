#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# build-windows-sdk.sh: build the prebuilt Windows x86_64 (mingw-w64, posix threads)
# SDK of Qt 6 qtbase from Debian's own qt6-base source package, pack
# windows-sdk-x86_64.tar.xz beside this script, and check it under wine64.
# The prebuilt copy and its README (what is inside, how to use it) are laid beside the clone
# for CI, in shared/toolchains/; scripts/windows.sh unpacks that one when it is there and runs
# this script (with OUT set to its cache) only when it is not.
#
# Usage: build-windows-sdk.sh [--no-verify] [--clean] [--distclean]
#   --no-verify  skip building and running the smoke tests under wine64
#   --clean      drop the build, stage and verify folders first (keeps the sources)
#   --distclean  drop everything under $WORK first, the sources too
# Environment: WORK (default /var/tmp/winsdk), OUT (default: this script's folder),
#   JOBS (default 8).
#
# Idempotent: each step leaves a stamp; a rerun skips the download, reconfigures only
# when the configure options changed, lets ninja do nothing, and repacks byte for
# byte the same tarball. The machine's apt configuration is not touched: the deb-src
# entry and the lists it brings live in a private folder that is removed after use.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=${WORK:-/var/tmp/winsdk}
OUT=${OUT:-$HERE}
JOBS=${JOBS:-8}
VERIFY=1
SDK_NAME=windows-sdk-x86_64
PREFIX=/opt/$SDK_NAME            # nominal prefix; the CMake packages are relocatable
TOOLCHAIN=$HERE/mingw-w64-x86_64-posix.cmake
SMOKE_SRC=$HERE/sdk-smoke
TRIPLET=x86_64-w64-mingw32
NICE=(nice -n 10)
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64

BUILD_PKGS=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
            mingw-w64-x86-64-dev qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev
            perl xz-utils)
VERIFY_PKGS=(wine64 xvfb fonts-dejavu-core)

for arg in "$@"; do
  case $arg in
    --no-verify) VERIFY=0 ;;
    --clean) rm -rf "$WORK/build" "$WORK/stage" "$WORK/verify" ;;
    --distclean) rm -rf "$WORK" ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "unknown argument: $arg" >&2; exit 2 ;;
  esac
done

LOGS=$WORK/logs
mkdir -p "$WORK" "$LOGS" "$OUT"
TIMINGS=$LOGS/timings.txt
: > "$TIMINGS"

say() { printf '== %s\n' "$*"; }
die() { printf 'ERROR: %s\n' "$*" >&2; exit 1; }
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || die "run as root (apt-get install is needed)"
  SUDO=(sudo)
fi

# step NAME FUNCTION: runs FUNCTION, logs its wall time.
step() {
  local name=$1; shift
  local t0=$SECONDS
  say "$name"
  "$@"
  printf '%-22s %5ds\n' "$name" $((SECONDS - t0)) | tee -a "$TIMINGS"
}

# run LOG CMD...: runs CMD with its output in $LOGS/LOG; shows the tail if it fails.
run() {
  local log=$LOGS/$1; shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    die "failed: $* (full log: $log)"
  fi
}

# --- 1. packages --------------------------------------------------------------------
APT_UPDATED=0
need_pkgs() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing: ${missing[*]}"
  if [ $APT_UPDATED -eq 0 ]; then "${SUDO[@]}" apt-get update -q; APT_UPDATED=1; fi
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
install_packages() {
  need_pkgs "${BUILD_PKGS[@]}"
  if [ $VERIFY -eq 1 ]; then need_pkgs "${VERIFY_PKGS[@]}"; fi
}

# --- 2. sources (apt-get source through a private deb-src entry) ---------------------
APTDIR=$WORK/apt
APT_OPTS=(-o "Dir::Etc::SourceList=$APTDIR/sources.list"
          -o "Dir::Etc::SourceParts=$APTDIR/sources.list.d"
          -o "Dir::State::Lists=$APTDIR/lists"
          -o "Dir::Cache=$APTDIR/cache"
          -o "APT::Get::Only-Source=true")

private_apt_setup() {
  rm -rf "$APTDIR"
  mkdir -p "$APTDIR/sources.list.d" "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial"
  # The mirror entries already configured, turned into deb-src entries.
  local f n=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$APTDIR/sources.list.d/$(basename "$f")"
    n=$((n + 1))
  done
  : > "$APTDIR/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >> "$APTDIR/sources.list"
    n=$((n + 1))
  done
  [ $n -gt 0 ] || die "no apt source entries found in /etc/apt"
  if id _apt >/dev/null 2>&1; then
    chown _apt:root "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial" "$WORK/src"
  fi
  run apt-update.log apt-get "${APT_OPTS[@]}" update
}

QT_DEB_VERSION=
QT_SRC=
fetch_sources() {
  # Host tools (moc, rcc, uic) and target libraries must be the same Qt: take the
  # qt6-base source version of the installed qt6-base-dev-tools.
  QT_DEB_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
  local upstream=${QT_DEB_VERSION%-*}
  upstream=${upstream#*:}
  QT_SRC=$WORK/src/qt6-base-$upstream
  mkdir -p "$WORK/src"
  if [ -f "$QT_SRC/.sdk-fetched" ] && [ -f "$WORK/src/xmlrpc-c.status" ]; then
    say "sources already fetched: $QT_SRC"
    return 0
  fi
  private_apt_setup
  if [ ! -f "$QT_SRC/.sdk-fetched" ]; then
    rm -rf "$QT_SRC"
    # apt-get source checks the files against the signed Sources index and runs
    # dpkg-source -x, which applies Debian's patches (debian/patches/series).
    (cd "$WORK/src" && run apt-source-qt6-base.log apt-get "${APT_OPTS[@]}" source "qt6-base=$QT_DEB_VERSION")
    [ -f "$QT_SRC/CMakeLists.txt" ] || die "qt6-base source not unpacked at $QT_SRC"
    touch "$QT_SRC/.sdk-fetched"
  fi
  # xmlrpc-c: only probed. Its source files are not served by this archive (404) at
  # the time of writing, so there is no tested cross-build recipe for it here.
  local xlog=$LOGS/apt-source-xmlrpc-c.log
  if (cd "$WORK/src" && apt-get "${APT_OPTS[@]}" source --download-only xmlrpc-c) >"$xlog" 2>&1; then
    echo "xmlrpc-c: source downloaded to $WORK/src, but this script has no tested cross-build for it; not built" \
      > "$WORK/src/xmlrpc-c.status"
  else
    { echo "xmlrpc-c: not built: its source could not be fetched from the archive:"
      grep -E '^E:' "$xlog" | grep -v 'Failed to fetch some archives' \
        | sed -E 's#[a-z]+://[^ ]*/##g; s/ *\[IP: [^]]*\]//; s/ {2,}/ /g; s/^E: */  /'
    } > "$WORK/src/xmlrpc-c.status"
  fi
  cat "$WORK/src/xmlrpc-c.status"
  rm -rf "$APTDIR"     # the temporary deb-src entry and its lists
}

# --- 3. Qt: configure, build, install ------------------------------------------------
QT_BUILD=$WORK/build/qtbase
STAGE=$WORK/stage
ROOT=$STAGE$PREFIX

qt_cmake_args() {
  QT_CMAKE_ARGS=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN"
    -DCMAKE_CROSSCOMPILING_EMULATOR=          # Qt's own build runs no Windows program
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$PREFIX"
    -DBUILD_SHARED_LIBS=ON
    # Host tools from Debian's qt6-base-dev-tools / qt6-base-dev (same 6.4.2).
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Wanted: Core Gui Widgets Network Test Xml Concurrent (fail if one cannot be had).
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON -DFEATURE_testlib=ON
    -DFEATURE_xml=ON -DFEATURE_concurrent=ON
    -DFEATURE_accessibility=ON                # UI Automation in the windows plugin
    -DFEATURE_style_windowsvista=ON
    # direct2d stays on: 6.4 compiles QtGui's DirectWrite font database only with it,
    # and qwindows.dll fails to link without it (it also builds qdirect2d.dll).
    -DFEATURE_schannel=ON -DFEATURE_openssl=OFF  # TLS through Windows' SChannel
    # Not wanted.
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no    # raster only: no Qt6OpenGL, no GL DLLs
    -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF                 # Debian's tarball drops 3rdparty/wintab
    -DFEATURE_androiddeployqt=OFF             # Debian's cross.patch lifts its cross guard
    # Qt's bundled copies, nothing from the mingw sysroot.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_icu=OFF
    # No build paths in __FILE__ strings (QtTest, Widgets): same bytes from any $WORK.
    "-DCMAKE_C_FLAGS=-fmacro-prefix-map=$QT_SRC/=qtbase/ -fmacro-prefix-map=$QT_BUILD/=build/"
    "-DCMAKE_CXX_FLAGS=-fmacro-prefix-map=$QT_SRC/=qtbase/ -fmacro-prefix-map=$QT_BUILD/=build/"
  )
}

configure_qt() {
  qt_cmake_args
  local sum
  sum=$(printf '%s\n' "$QT_DEB_VERSION" "${QT_CMAKE_ARGS[@]}" | sha256sum | cut -d' ' -f1)
  if [ -f "$QT_BUILD/build.ninja" ] && [ "$(cat "$QT_BUILD/.sdk-options" 2>/dev/null)" = "$sum" ]; then
    say "qtbase already configured with these options"
    return 0
  fi
  rm -rf "$QT_BUILD"
  mkdir -p "$QT_BUILD"
  run qt-configure.log "${NICE[@]}" cmake -S "$QT_SRC" -B "$QT_BUILD" "${QT_CMAKE_ARGS[@]}"
  echo "$sum" > "$QT_BUILD/.sdk-options"
  cp "$QT_BUILD/config.summary" "$LOGS/qt-config.summary"
}

build_qt() {
  run qt-build.log "${NICE[@]}" ninja -C "$QT_BUILD" -j"$JOBS"
}

install_qt() {
  rm -rf "$STAGE"
  DESTDIR=$STAGE run qt-install.log cmake --install "$QT_BUILD"
  [ -f "$ROOT/bin/Qt6Core.dll" ] || die "install did not produce $ROOT/bin/Qt6Core.dll"
}

# --- 4. trim, strip, complete --------------------------------------------------------
postprocess() {
  cd "$ROOT"
  rm -rf doc
  # mkspecs: only win32-g++ (Qt6::Platform's include dir) and what it refers to.
  local d
  for d in mkspecs/*/; do
    case $(basename "$d") in win32-g++|common|features|modules) ;; *) rm -rf "$d" ;; esac
  done
  rm -f bin/android_emulator_launcher.sh
  # The mingw-w64 runtime (posix thread model) that Qt's DLLs link against.
  local lib
  for lib in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    install -m 0755 "$(readlink -f "$("$TRIPLET-g++-posix" -print-file-name=$lib)")" bin/
  done
  find . -name '*.dll' -exec "$TRIPLET-strip" --strip-unneeded {} +
  # Relocatable pkg-config files; no build paths in qmake's .prl files.
  sed -i "s|^prefix=$PREFIX\$|prefix=\${pcfiledir}/../..|" lib/pkgconfig/*.pc
  sed -i '/^QMAKE_PRL_BUILD_DIR/d' lib/*.prl
  sed -i "\|$WORK/|d" mkspecs/modules/*.pri
  # Qt's own toolchain wrapper chainloads the toolchain file shipped in the SDK.
  mkdir -p share/windows-sdk/licenses
  install -m 0644 "$TOOLCHAIN" share/windows-sdk/
  # shellcheck disable=SC2016  # ${CMAKE_CURRENT_LIST_DIR} is meant literally
  sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../share/windows-sdk/'"$(basename "$TOOLCHAIN")"'")|' \
    lib/cmake/Qt6/qt.toolchain.cmake
  grep -q 'share/windows-sdk' lib/cmake/Qt6/qt.toolchain.cmake || die "could not patch qt.toolchain.cmake"
  # Licenses of what is inside.
  cp -r "$QT_SRC/LICENSES" share/windows-sdk/licenses/qtbase
  cp "$QT_SRC/debian/copyright" share/windows-sdk/licenses/qtbase/debian-copyright
  cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright share/windows-sdk/licenses/gcc-mingw-w64-runtime-copyright
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright share/windows-sdk/licenses/mingw-w64-winpthreads-copyright
  write_buildinfo > share/windows-sdk/BUILDINFO.txt
  if grep -rl "$WORK/" . >"$LOGS/build-paths.txt"; then
    die "build paths left in the SDK: $(tr '\n' ' ' <"$LOGS/build-paths.txt")"
  fi
  # Everything readable, nothing writable by others, as root would unpack it.
  chmod -R u+rwX,go+rX,go-w .
  cd - >/dev/null
}

write_buildinfo() {
  local v
  echo "Windows x86_64 SDK (mingw-w64, posix threads), built by build-windows-sdk.sh"
  echo
  echo "Qt $(sed -n 's/^set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$QT_SRC/.cmake.conf") qtbase from Debian source package qt6-base $QT_DEB_VERSION"
  echo "  (orig tarball + Debian patches applied by dpkg-source; patches: $(grep -v '^#' "$QT_SRC/debian/patches/series" | grep . | tr '\n' ' '))"
  echo "Nominal prefix: $PREFIX (the CMake packages are relocatable)"
  echo "Built with:"
  for v in g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 qt6-base-dev-tools cmake ninja-build; do
    echo "  $v $(dpkg-query -W -f='${Version}' "$v")"
  done
  echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH (debian/changelog of qt6-base)"
  echo
  echo "Qt CMake options:"
  echo "  ${QT_CMAKE_ARGS[0]} ${QT_CMAKE_ARGS[1]}"
  printf '  %s\n' "${QT_CMAKE_ARGS[@]:2}" | sed "s|$HERE/||; s|$WORK/|\$WORK/|g"
  echo
  cat "$WORK/src/xmlrpc-c.status"
}

# --- 5. pack -------------------------------------------------------------------------
pack() {
  local tarball=$OUT/$SDK_NAME.tar.xz
  "${NICE[@]}" tar -C "$STAGE/opt" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
      --mtime="@$SOURCE_DATE_EPOCH" -cf - "$SDK_NAME" \
    | "${NICE[@]}" xz -T1 -9 > "$tarball.tmp"
  mv "$tarball.tmp" "$tarball"
  (cd "$OUT" && sha256sum "$SDK_NAME.tar.xz" > "$SDK_NAME.tar.xz.sha256")
  say "$(du -h "$tarball" | cut -f1) $tarball"
  cat "$OUT/$SDK_NAME.tar.xz.sha256"
}

# --- 6. verify under wine64 ----------------------------------------------------------
XVFB_PID=
WINEPREFIX_DIR=
cleanup() {
  if [ -n "$WINEPREFIX_DIR" ]; then
    WINEPREFIX=$WINEPREFIX_DIR "$WINESERVER" -w 2>/dev/null || true
    rm -rf "$WINEPREFIX_DIR"
  fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT

start_xvfb() {
  local d
  for d in $(seq 490 499); do
    [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] && continue
    Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp >"$LOGS/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local _
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$d" ] && { XVFB_DISPLAY=:$d; return 0; }
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.2
    done
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  done
  die "no free X display in :490-:499"
}

wine_setenv() {
  run wine-reg.log "$WINE" reg add 'HKCU\Environment' /v "$1" /d "$2" /f
}
wine_unsetenv() {
  run wine-reg.log "$WINE" reg delete 'HKCU\Environment' /v "$1" /f
}

# run_widgets NAME PATTERN CMD...: runs hello_widgets (CMD) with --out, checks its report.
run_widgets() {
  local name=$1 pattern=$2; shift 2
  local dir=$WORK/verify/shots-$name
  timeout 120 "$@" --out "Z:$dir" >>"$LOGS/smoke-widgets.log" 2>&1 \
    || die "hello_widgets ($name) failed (see $LOGS/smoke-widgets.log)"
  [ -f "$dir/report.txt" ] || die "hello_widgets ($name) wrote no report"
  local report
  report=$(cat "$dir/report.txt")
  echo "$name: $report"
  # shellcheck disable=SC2053
  [[ $report == $pattern ]] || die "hello_widgets ($name): unexpected report"
}

verify() {
  local V=$WORK/verify
  rm -rf "$V"
  mkdir -p "$V"
  # Check the tarball itself, unpacked somewhere else than its nominal prefix.
  tar -C "$V" -xf "$OUT/$SDK_NAME.tar.xz"
  local SDK=$V/$SDK_NAME
  run smoke-configure.log cmake -S "$SMOKE_SRC" -B "$V/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_PREFIX_PATH="$SDK" -DQT_HOST_PATH=/usr \
      -DCMAKE_BUILD_TYPE=Release
  run smoke-build.log "${NICE[@]}" cmake --build "$V/build" -j"$JOBS"

  WINEPREFIX_DIR=$(mktemp -d /tmp/winsdk-wineprefix.XXXXXX)
  export WINEPREFIX=$WINEPREFIX_DIR WINEARCH=win64 WINEDEBUG=-all
  # No wine-mono / wine-gecko prompts: they are not needed. No menu builder: nothing of wine's
  # goes into the home folder's menus and icons.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  run wineboot.log "$WINE" wineboot --init
  # wine drops QT_* variables of the Unix environment; the prefix's registry sets them.
  # QT_FORCE_STDERR_LOGGING=1: without a console window, QtTest's plain output and
  # qDebug() would go to OutputDebugString and be lost.
  wine_setenv QT_FORCE_STDERR_LOGGING 1
  # A crashing program exits at once instead of waiting on wine's crash dialog.
  run wine-reg.log "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
  "$WINESERVER" -w

  say "QtTest console test through ctest (wine64 as CMAKE_CROSSCOMPILING_EMULATOR)"
  (cd "$V/build" && ctest -V --timeout 120) > "$LOGS/smoke-ctest.log" 2>&1 \
    || { cat "$LOGS/smoke-ctest.log"; die "tst_smoke failed under wine"; }
  grep -E 'Totals:|tests passed' "$LOGS/smoke-ctest.log"
  grep -q 'Totals: [1-9][0-9]* passed, 0 failed' "$LOGS/smoke-ctest.log" || die "no QtTest totals in the ctest log"

  start_xvfb
  local winpath="Z:$SDK/bin"
  say "widgets program, windows platform plugin, on Xvfb $XVFB_DISPLAY"
  run_widgets windows '*platform=windows*style=windowsvista*schannel*visible=yes*' \
    env DISPLAY="$XVFB_DISPLAY" WINEPATH="$winpath" "$WINE" "$V/build/hello_widgets.exe"
  say "widgets program, -platform offscreen on the command line, no X display"
  run_widgets offscreen '*platform=offscreen*visible=yes*' \
    env -u DISPLAY WINEPATH="$winpath" "$WINE" "$V/build/hello_widgets.exe" -platform offscreen
  say "widgets program, QT_QPA_PLATFORM=offscreen and QT_QPA_FONTDIR from the prefix's registry"
  wine_setenv QT_QPA_PLATFORM offscreen
  wine_setenv QT_QPA_FONTDIR 'Z:\usr\share\fonts\truetype\dejavu'
  run_widgets offscreen-registry '*platform=offscreen*visible=yes*' \
    env -u DISPLAY WINEPATH="$winpath" "$WINE" "$V/build/hello_widgets.exe"
  wine_unsetenv QT_QPA_PLATFORM
  wine_unsetenv QT_QPA_FONTDIR
  say "deployed layout: program and DLLs in one folder, plugins found through a qt.conf"
  local app=$V/deployed
  mkdir -p "$app"
  cp "$V/build/hello_widgets.exe" "$SDK"/bin/*.dll "$app/"
  printf '[Paths]\nPrefix=Z:%s\n' "$SDK" > "$app/qt.conf"
  run_widgets deployed '*platform=windows*style=windowsvista*schannel*visible=yes*' \
    env -u WINEPATH DISPLAY="$XVFB_DISPLAY" "$WINE" "$app/hello_widgets.exe"
  "$WINESERVER" -w
  say "qt-cmake of the SDK (its qt.toolchain.cmake chainloads the shipped toolchain file)"
  run smoke-qt-cmake.log "$SDK/bin/qt-cmake" -S "$SMOKE_SRC" -B "$V/build-qt-cmake" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release
  run smoke-qt-cmake-build.log "${NICE[@]}" cmake --build "$V/build-qt-cmake" -j"$JOBS"
  say "verified: tst_smoke and hello_widgets run under $("$WINE" --version)"
}

# --- main ----------------------------------------------------------------------------
T0=$SECONDS
step packages install_packages
step sources fetch_sources
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$QT_SRC/debian/changelog" -STimestamp)
step qt-configure configure_qt
step qt-build build_qt
step qt-install install_qt
step postprocess postprocess
step pack pack
if [ $VERIFY -eq 1 ]; then step verify verify; fi
printf '%-22s %5ds\n' total $((SECONDS - T0)) | tee -a "$TIMINGS"
