#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel's translations (translations/tessaly_<language>.ts), kept with Qt's lupdate:
#   translations.sh update        bring every text of the sources into each .ts file: a new or
#                                 changed text comes in unfinished, one no longer in the sources
#                                 goes; tessaly_en.ts takes only the texts with plural forms
#   translations.sh check [DIR]   fail, naming them, while a shipped language has a text
#                                 unfinished or one the sources no longer have, a placeholder
#                                 (%1, %L1, %n) dropped, added or renumbered, a sentence left in
#                                 English, the wrong number of plural forms, or (French) a space
#                                 before : ; ? ! or inside « » that is not a no-break space; and
#                                 while `unmarked` finds anything. DIR: the tree to check (this
#                                 one); it is left as it is
#   translations.sh unmarked [DIR] list the string literals of the sources that read like words
#                                 for the operator but do not go through translate() and fail
#                                 while there is one: each is marked, or listed with its reason in
#                                 ALLOWED of scripts/lib/translations_check.py
# The rules are scripts/lib/translations_check.py's. The texts are those of src/panel, src/ui,
# src/app, src/line, src/host and src/transport. A new language is one more name in
# translations/CMakeLists.txt and `translations.sh update` after creating its file with
# `lupdate -target-language xx ... -ts translations/tessaly_xx.ts`.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."

lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  echo "translations.sh: Qt 6's lupdate is missing (Debian: qt6-l10n-tools)" >&2
  exit 1
fi
folders=(panel ui app line host transport)
# No file names or line numbers in the .ts files: moving code changes no translation file.
options=(-silent -locations none -extensions cpp,h)

# The languages translations/CMakeLists.txt of tree $1 ships.
listed() { sed -n 's/^set(TESSALY_LANGUAGES \([a-z_ ]*\))$/\1/p' "$1/translations/CMakeLists.txt"; }

# lupdate over the sources of tree $1 into the .ts files named after it: the translations, and
# English's plural forms.
bring_in() {
  local tree=$1
  shift
  local sources=() ts=() english=()
  for folder in "${folders[@]}"; do sources+=("$tree/src/$folder"); done
  for file in "$@"; do
    case $file in
      */tessaly_en.ts) english=("$file") ;;
      *) ts+=("$file") ;;
    esac
  done
  [ ${#ts[@]} -eq 0 ] || "$lupdate" "${options[@]}" "${extra[@]}" "${sources[@]}" -ts "${ts[@]}"
  [ ${#english[@]} -eq 0 ] ||
    "$lupdate" "${options[@]}" "${extra[@]}" -pluralonly "${sources[@]}" -ts "${english[@]}"
}

unmarked() { python3 "$here/lib/translations_check.py" unmarked "$1" "${folders[@]}"; }

case ${1:-} in
  update)
    extra=(-no-obsolete)
    bring_in . translations/tessaly_*.ts
    ;;
  check)
    tree=${2:-.}
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$tree"/translations/tessaly_*.ts "$scratch/"
    extra=()
    bring_in "$tree" "$scratch"/tessaly_*.ts
    failed=0
    python3 "$here/lib/translations_check.py" messages "$(listed "$tree")" "$scratch"/tessaly_*.ts ||
      failed=1
    unmarked "$tree" || failed=1
    if [ $failed -eq 0 ]; then
      echo "translations: $(listed "$tree" | wc -w) languages, $(grep -c '<source>' "$tree/translations/tessaly_de.ts") texts each, all translated and checked; no unmarked text"
    fi
    exit $failed
    ;;
  unmarked)
    unmarked "${2:-.}"
    ;;
  *)
    echo "usage: translations.sh update | check [DIR] | unmarked [DIR]" >&2
    exit 2
    ;;
esac
