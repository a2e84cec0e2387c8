#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages the way a distribution does, from the source package in debian/:
# on a copy of the tree in build-deb/src/, the source package (dpkg-buildpackage -S, with the
# upstream tarball made from the copy) and the binary ones (dpkg-buildpackage -us -uc -b; the .debs
# land in build-deb/), with the host's Build-Depends checked first, then lintian on both .changes
# (no error, no warning). Then it checks the packages as a user would meet them: the menu entry and
# the AppStream metadata validate, the packages carry the project's one version, ask for no
# elevated rights and name their run-time dependencies, and the panel from the unpacked package
# answers --version and starts offscreen. The source tree must come out as it went in.
#
# Installing the packages system-wide changes the machine, so it happens only in CI (CI=true) or
# when asked with TESSALY_TEST_INSTALL=1: then they are installed with apt, the installed panel is
# started offscreen from its menu entry, and the packages are removed again (with what apt
# brought in for them) unless they were installed before.
set -euo pipefail
cd "$(dirname "$0")/../.."
src=$PWD
build=$src/build-deb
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

# One version: the CMake project's, debian/changelog's upstream part, and (below) the packages',
# the metainfo's and the program's.
version=$(sed -n 's/^project(tessaly VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
deb_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "${deb_version%-*}" = "$version" ] ||
  fail "debian/changelog's version $deb_version is not the project's version $version"

# --- the build, on a copy: dpkg-buildpackage writes beside and inside the tree it builds --------
# The copy holds what git holds (plus files not yet added, in a working checkout), no build folder.
rm -rf "$build"
mkdir -p "$build/src"
if $in_git; then
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    (cd "$src" && xargs -0 cp --parents -t "$build/src" 2>/dev/null) || true
  # Files deleted in the working tree but still in the index are simply not copied.
else
  tar -C "$src" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$build/src" -xf -
fi
[ -f "$build/src/debian/control" ] || fail "no debian/control in the copy of the tree"
(cd "$build/src" && dpkg-checkbuilddeps) ||
  fail "the Build-Depends above are missing (bash scripts/deps.sh test installs them)"
# The source package first, as a distribution would get it: the upstream tarball (the tree without
# debian/) and the Debian part beside it; lintian checks it with the binary packages below.
tar -C "$build/src" --exclude=./debian --transform "s|^\.|tessaly-$version|" \
  -czf "$build/tessaly_$version.orig.tar.gz" .
(cd "$build/src" && quiet dpkg-buildpackage -S -us -uc)
source_changes=$build/tessaly_${deb_version}_source.changes
[ -f "$source_changes" ] || fail "no $source_changes after dpkg-buildpackage -S"
start=$(date +%s)
log=$build/dpkg-buildpackage.log
# As a distribution builds it: no test partner is required (TESSALY_REQUIRE_PEERS is the test
# command's), and the needs-* tests are left out by debian/rules.
if ! (cd "$build/src" && env -u TESSALY_REQUIRE_PEERS \
  DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
  tail -n 80 "$log" >&2
  fail "dpkg-buildpackage failed (the whole log: $log)"
fi
tests_line=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
echo "package: dpkg-buildpackage took $(($(date +%s) - start)) s; ${tests_line:-no tests run (nocheck)}"
changes=$build/tessaly_${deb_version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
[ -f "$changes" ] || fail "no $changes after dpkg-buildpackage"

# lintian: errors and warnings fail; what is left at info and pedantic is shown.
lintian_log=$build/lintian.log
if ! lintian --pedantic --info --fail-on error,warning "$source_changes" "$changes" \
  >"$lintian_log" 2>&1; then
  cat "$lintian_log" >&2
  fail "lintian found errors or warnings in $(basename "$source_changes") or $(basename "$changes")"
fi
# (--show-overrides would make the overridden warning count again: debian/*.lintian-overrides
# say which tag is overridden and why.)
tags=$(grep -E '^[IPX]: ' "$lintian_log" | sort -u || true)
echo "package: lintian: no error, no warning${tags:+; left:}"
[ -z "$tags" ] || sed 's/^/    /' <<<"$tags"

panel_deb=$build/tessaly_${deb_version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
rig_deb=$build/tessaly-virtual-rig_${deb_version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
debs=("$panel_deb" "$rig_deb")
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || fail "dpkg-buildpackage made no $(basename "$deb")"
  echo "package: built $(basename "$deb")"
done

# --- what each package holds and asks for --------------------------------------------------
panel_files=(usr/bin/tessaly usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml usr/share/man/man1/tessaly.1.gz
  usr/share/icons/hicolor/scalable/apps/tessaly.svg usr/share/icons/hicolor/128x128/apps/tessaly.png
  usr/share/doc/tessaly/copyright)
# The panel's translations, one per language the build ships.
for language in $(sed -n 's/^set(TESSALY_LANGUAGES \([a-z_ ]*\))$/\1/p' translations/CMakeLists.txt); do
  panel_files+=(usr/share/tessaly/translations/tessaly_$language.qm)
done
rig_files=(usr/bin/tessaly-virtual-rig usr/share/man/man1/tessaly-virtual-rig.1.gz
  usr/share/doc/tessaly-virtual-rig/copyright)

has_dependency() { grep -Eq "(^|, )$2( |,|$)" <<<"$(dpkg-deb -f "$1" "$3")"; }
for dep in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libqt6serialport6 libc6; do
  has_dependency "$panel_deb" "$dep" Depends ||
    fail "tessaly does not depend on $dep: $(dpkg-deb -f "$panel_deb" Depends)"
done
has_dependency "$panel_deb" qt6-wayland Recommends || fail "tessaly does not recommend qt6-wayland"
has_dependency "$panel_deb" qt6-translations-l10n Recommends ||
  fail "tessaly does not recommend qt6-translations-l10n (Qt's own dialogs in the desktop's language)"
# The virtual radio needs no Qt at all: that is why it is a package of its own.
if grep -q qt6 <<<"$(dpkg-deb -f "$rig_deb" Depends)"; then
  fail "tessaly-virtual-rig depends on Qt: $(dpkg-deb -f "$rig_deb" Depends)"
fi
for deb in "${debs[@]}"; do
  name=$(dpkg-deb -f "$deb" Package)
  [ "$(dpkg-deb -f "$deb" Version)" = "$deb_version" ] ||
    fail "$name's version $(dpkg-deb -f "$deb" Version) is not $deb_version"
  # No maintainer scripts at all: nothing that changes groups or permissions at install time.
  control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||; /^$/d' | sort | tr '\n' ' ')
  [ "$control_files" = "control md5sums " ] || fail "$name has unexpected control files: $control_files"
  # Everything root's, nothing setuid/setgid, nothing writable by group or others.
  while read -r mode owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path in $name is owned by $owner"
    case $mode in
      ?????w???? | ????????w? | ???[sS]?????? | ??????[sS]???) fail "$path in $name has mode $mode" ;;
    esac
  done < <(dpkg-deb -c "$deb")
done
check_holds() {
  local deb=$1 packaged f
  shift
  packaged=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||')
  for f in "$@"; do
    grep -qxF "$f" <<<"$packaged" || fail "$(basename "$deb") lacks /$f; it holds: $packaged"
  done
}
check_holds "$panel_deb" "${panel_files[@]}"
check_holds "$rig_deb" "${rig_files[@]}"

# --- the unpacked packages, as they land on a machine ----------------------------------------
stage=$build/stage
rm -rf "$stage"
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$stage"; done
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --strict --pedantic --explain \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --no-net --strict --pedantic "$stage"
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml")
[ "$metainfo_version" = "$version" ] ||
  fail "metainfo release $metainfo_version is not the project's version $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$stage/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo names no project_license"
for page in tessaly tessaly-virtual-rig; do
  # man warns (to standard error) about markup it cannot render.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$stage/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "the manual page $page.1 has faults: $warnings"
done

staged_version=$("$stage/usr/bin/tessaly" --version 2>&1) ||
  fail "the packaged tessaly --version failed: $staged_version"
[ "$staged_version" = "tessaly $version" ] ||
  fail "tessaly --version says '$staged_version', not 'tessaly $version'"
# Installed, the program finds its translations in share/tessaly/translations beside bin/.
# The whole help read, then its first line: through `head` the program could write on after head
# had gone, and the pipe's SIGPIPE would fail this check.
staged_help=$(env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LANG=de_DE.UTF-8 "$stage/usr/bin/tessaly" --help)
staged_help=${staged_help%%$'\n'*}
[ "$staged_help" = "Aufruf: tessaly [--language CODE] [--dtr on|off] [--rts on|off]" ] ||
  fail "the packaged tessaly --help under LANG=de_DE.UTF-8 begins '$staged_help', not in German"
starts_and_keeps_running "tessaly from the package, started offscreen," "$stage/usr/bin/tessaly"
timeout 5 "$stage/usr/bin/tessaly-virtual-rig" --help </dev/null >/dev/null ||
  fail "the packaged tessaly-virtual-rig --help did not run"

source_tree_unchanged() {
  $in_git || return 0
  local state_after
  state_after=$(tree_state)
  if [ "$state_after" != "$state_before" ]; then
    diff <(echo "$state_before") <(echo "$state_after") >&2 || true
    # A tree that was clean before (a fresh clone, CI) leaves no doubt; in a checkout others
    # are editing, their work shows here too.
    [ -n "$state_before" ] || fail "the package build changed the source tree outside build-deb/"
    echo "package: the source tree changed during the run (see above): others' edits, or this build?" >&2
  fi
}

if [ "${CI:-}" != true ] && [ "${TESSALY_TEST_INSTALL:-}" != 1 ]; then
  source_tree_unchanged
  echo "package: built, linted, validated and inspected; not installed (CI=true or TESSALY_TEST_INSTALL=1 installs it)"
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
plan=$(apt-get -s install --no-install-recommends "${debs[@]}" 2>/dev/null) || {
  "${sudo_cmd[@]}" apt-get update -qq
  plan=$(apt-get -s install --no-install-recommends "${debs[@]}")
}
# Packages this install brings in new (an upgrade shows its old version in brackets and cannot be
# undone), so that removing them with the package leaves the machine as found.
mapfile -t pulled_in < <(awk '$1 == "Inst" && $2 != "tessaly" && $2 != "tessaly-virtual-rig" && $3 !~ /^\[/ { print $2 }' <<<"$plan")
cleanup() {
  $installed_before && return
  local remove=(tessaly tessaly-virtual-rig "${pulled_in[@]}")
  # Remove them only if that takes nothing else along.
  local others
  others=$(apt-get -s purge "${remove[@]}" 2>/dev/null | awk '$1 == "Purg" || $1 == "Remv" { print $2 }' |
    grep -vxF -f <(printf '%s\n' "${remove[@]}") || true)
  [ -z "$others" ] || remove=(tessaly tessaly-virtual-rig)
  "${sudo_cmd[@]}" apt-get purge "${apt_opts[@]}" "${remove[@]}" >/dev/null &&
    echo "package: removed ${remove[*]} again"
}
trap cleanup EXIT
quiet "${sudo_cmd[@]}" apt-get install "${apt_opts[@]}" "${debs[@]}"
for name in tessaly tessaly-virtual-rig; do
  dpkg-query -W -f='${Status} ${Version}' $name | grep -q "install ok installed $deb_version" ||
    fail "$name $deb_version is not installed after apt-get install"
done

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
echo "package: installed tessaly and tessaly-virtual-rig $deb_version; the menu entry starts /usr/bin/tessaly"

source_tree_unchanged
echo "package: all checks passed"
