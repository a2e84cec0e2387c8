#!/usr/bin/env bash
# Builds the Debian package in build-package/ (Release, no sanitizers) and checks it as a user
# would meet it: the menu entry and the AppStream metadata validate, the package carries one
# version, asks for no elevated rights and names its run-time dependencies, and the panel from
# the install tree answers --version and starts offscreen. The source tree must come out as it
# went in.
#
# Installing the package system-wide changes the machine, so it happens only in CI (CI=true) or
# when asked with TESSALY_TEST_INSTALL=1: then the package is installed with apt, the installed
# panel is started offscreen from its menu entry, and the package is removed again (with what
# apt brought in for it) unless it was installed before.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$src/build-package
app_id=org.example.tessaly

fail() {
  echo "package: $*" >&2
  exit 1
}

# Runs a step quietly; when it fails, shows what it printed.
quiet() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    rm -f "$log"
    fail "'$*' failed with status $status (its output above)"
  fi
  rm -f "$log"
}

# Starts a panel offscreen for five seconds: killed by the timeout (124) means it started and kept
# running; any other end is a failure, shown with what it printed.
starts_and_keeps_running() {
  local what=$1 log status=0
  shift
  log=$(mktemp)
  (cd / && QT_QPA_PLATFORM=offscreen timeout -k 5 5 "$@" </dev/null >"$log" 2>&1) || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$log" >&2
    rm -f "$log"
    fail "$what ended early with status $status"
  fi
  rm -f "$log"
}

# What git sees outside the build folders: the build must add or change nothing there.
tree_state() {
  git -C "$src" status --porcelain=v1 --ignored --untracked-files=all 2>/dev/null |
    grep -Ev '^.. "?build(-[^/]*)?/' || true
}
in_git=false
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 && in_git=true
$in_git && state_before=$(tree_state)

# The package preset builds into $build.
quiet cmake --preset package
cmake --build --preset package --parallel "$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

# --- the install tree, as `cmake --install` lays it down -------------------------------------
stage=$build/stage
rm -rf "$stage"
quiet env DESTDIR="$stage" cmake --install "$build" --prefix /usr
expected=(usr/bin/tessaly usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml usr/share/man/man1/tessaly.1.gz
  usr/share/icons/hicolor/scalable/apps/tessaly.svg usr/share/icons/hicolor/128x128/apps/tessaly.png
  usr/bin/tessaly-virtual-rig)
for f in "${expected[@]}"; do
  [ -f "$stage/$f" ] || fail "cmake --install does not install /$f"
done

desktop-file-validate "$stage/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --strict --pedantic --explain \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --no-net --strict --pedantic "$stage"
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml")
[ "$metainfo_version" = "$version" ] ||
  fail "metainfo release $metainfo_version is not the project's version $version"

# The program from the install tree: one version, and it starts.
staged_version=$("$stage/usr/bin/tessaly" --version 2>&1) ||
  fail "the installed tessaly --version failed: $staged_version"
[ "$staged_version" = "tessaly $version" ] ||
  fail "tessaly --version says '$staged_version', not 'tessaly $version'"
starts_and_keeps_running "tessaly from the install tree, started offscreen," "$stage/usr/bin/tessaly"

# --- the package --------------------------------------------------------------------------------
rm -f "$build"/tessaly_*.deb
(cd "$build" && quiet cpack -G DEB)
debs=("$build"/tessaly_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tessaly_*.deb"
deb=${debs[0]}
echo "package: built $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "package version $(dpkg-deb -f "$deb" Version) is not the project's version $version"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libqt6serialport6 libc6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "package does not depend on $dep: $depends"
done
# No maintainer scripts at all: nothing that changes groups or permissions at install time.
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||; /^$/d' | sort | tr '\n' ' ')
[ "$control_files" = "control md5sums " ] || fail "unexpected control files: $control_files"
# Everything root's, nothing setuid/setgid, nothing writable by group or others.
while read -r mode owner _ _ _ path; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case $mode in
    ?????w???? | ????????w? | ???[sS]?????? | ??????[sS]???) fail "$path has mode $mode" ;;
  esac
done < <(dpkg-deb -c "$deb")
# The package carries what the install tree holds.
packaged=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||')
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$packaged" || fail "the package lacks /$f; it holds: $packaged"
done

source_tree_unchanged() {
  $in_git || return 0
  local state_after
  state_after=$(tree_state)
  if [ "$state_after" != "$state_before" ]; then
    diff <(echo "$state_before") <(echo "$state_after") >&2 || true
    # A tree that was clean before (a fresh clone, CI) leaves no doubt; in a checkout others
    # are editing, their work shows here too.
    [ -n "$state_before" ] || fail "the package build changed the source tree outside build-package/"
    echo "package: the source tree changed during the run (see above): others' edits, or this build?" >&2
  fi
}

if [ "${CI:-}" != true ] && [ "${TESSALY_TEST_INSTALL:-}" != 1 ]; then
  source_tree_unchanged
  echo "package: built, validated and inspected; not installed (CI=true or TESSALY_TEST_INSTALL=1 installs it)"
  echo "package: all checks passed"
  exit 0
fi

# --- installed as a user would: apt resolves the dependencies from the mirror ------------------
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
apt_opts=(-y -qq --no-install-recommends -o DPkg::Lock::Timeout=300)
installed_before=false
dpkg-query -W -f='${Status}' tessaly 2>/dev/null | grep -q "install ok installed" &&
  installed_before=true
plan=$(apt-get -s install --no-install-recommends "$deb" 2>/dev/null) || {
  "${sudo_cmd[@]}" apt-get update -qq
  plan=$(apt-get -s install --no-install-recommends "$deb")
}
# Packages this install brings in new (an upgrade shows its old version in brackets and cannot be
# undone), so that removing them with the package leaves the machine as found.
mapfile -t pulled_in < <(awk '$1 == "Inst" && $2 != "tessaly" && $3 !~ /^\[/ { print $2 }' <<<"$plan")
cleanup() {
  $installed_before && return
  local remove=(tessaly "${pulled_in[@]}")
  # Remove them only if that takes nothing else along.
  local others
  others=$(apt-get -s purge "${remove[@]}" 2>/dev/null | awk '$1 == "Purg" || $1 == "Remv" { print $2 }' |
    grep -vxF -f <(printf '%s\n' "${remove[@]}") || true)
  [ -z "$others" ] || remove=(tessaly)
  "${sudo_cmd[@]}" apt-get purge "${apt_opts[@]}" "${remove[@]}" >/dev/null &&
    echo "package: removed ${remove[*]} again"
}
trap cleanup EXIT
quiet "${sudo_cmd[@]}" apt-get install "${apt_opts[@]}" "$deb"
dpkg-query -W -f='${Status} ${Version}' tessaly | grep -q "install ok installed $version" ||
  fail "tessaly $version is not installed after apt-get install"

desktop=/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no menu entry at $desktop"
desktop-file-validate "$desktop"
entry_key() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop" | head -n1; }

icon=$(entry_key Icon)
case $icon in */*) fail "the menu entry names its icon by path ($icon), not by name" ;; esac
[ -n "$icon" ] || fail "the menu entry names no icon"
svg=/usr/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "icon $icon is not in hicolor/scalable/apps"
file -b "$svg" | grep -q '^SVG' || fail "$svg is not an SVG image: $(file -b "$svg")"
png=/usr/share/icons/hicolor/128x128/apps/$icon.png
[ -f "$png" ] || fail "icon $icon is not in hicolor/128x128/apps"
file -b "$png" | grep -q '^PNG image data, 128 x 128,' || fail "$png is not 128 x 128: $(file -b "$png")"

for program in tessaly tessaly-virtual-rig; do
  [ -x /usr/bin/$program ] || fail "/usr/bin/$program is not installed"
  missing_libs=$(ldd /usr/bin/$program | grep 'not found' || true)
  [ -z "$missing_libs" ] || fail "/usr/bin/$program lacks libraries: $missing_libs"
done
timeout 5 /usr/bin/tessaly-virtual-rig --help </dev/null >/dev/null ||
  fail "the installed tessaly-virtual-rig --help did not run"

# Start it the way the menu does: the Exec line, looked up on the PATH a desktop session has.
read -r -a exec_words <<<"$(entry_key Exec)"
[ ${#exec_words[@]} -gt 0 ] || fail "the menu entry has no Exec line"
session_path=/usr/local/bin:/usr/bin:/bin
resolved=$(PATH=$session_path command -v "${exec_words[0]}" || true)
[ "$resolved" = /usr/bin/tessaly ] ||
  fail "the menu entry's Exec '${exec_words[0]}' runs '${resolved:-nothing}', not the package's /usr/bin/tessaly"
starts_and_keeps_running "the installed tessaly, started from its menu entry," \
  env PATH=$session_path "${exec_words[@]}"
echo "package: installed $(basename "$deb"); the menu entry starts /usr/bin/tessaly"

source_tree_unchanged
echo "package: all checks passed"
