#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel's translations (translations/tessaly_<language>.ts), kept with Qt's lupdate:
#   translations.sh update   bring every text of the sources into each .ts file: a new or
#                            changed text comes in unfinished, one no longer in the sources goes
#   translations.sh check    fail, naming them, while a shipped language has a text unfinished
#                            or one the sources no longer have (the tree is left as it is)
#   translations.sh unmarked list the string literals in those sources that read like words for
#                            the operator but do not go through translate() (QStringLiteral,
#                            printf): candidates to mark, for a person to judge; changes nothing
# The texts are those of src/panel, src/ui, src/app, src/line, src/host and src/transport. A new language is one more
# name in translations/CMakeLists.txt and `translations.sh update` after creating its file with
# `lupdate -target-language xx ... -ts translations/tessaly_xx.ts`.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  echo "translations.sh: Qt 6's lupdate is missing (Debian: qt6-l10n-tools)" >&2
  exit 1
fi
sources=(src/panel src/ui src/app src/line src/host src/transport)
# No file names or line numbers in the .ts files: moving code changes no translation file.
options=(-silent -locations none -extensions cpp,h)

case ${1:-} in
  update)
    "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts translations/tessaly_*.ts
    ;;
  check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp translations/tessaly_*.ts "$scratch/"
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$scratch"/tessaly_*.ts
    failed=0
    # Every file is a shipped language and every shipped language has its file.
    listed=$(sed -n 's/^set(TESSALY_LANGUAGES \([a-z_ ]*\))$/\1/p' translations/CMakeLists.txt | tr ' ' '\n' | sort)
    present=$(cd translations && ls tessaly_*.ts | sed 's/^tessaly_\(.*\)\.ts$/\1/' | sort)
    if [ "$listed" != "$present" ]; then
      echo "translations/: the files ($(echo $present)) are not the languages translations/CMakeLists.txt ships ($(echo $listed))"
      failed=1
    fi
    for ts in "$scratch"/tessaly_*.ts; do
      # Each message that is not finished: its source text, and why.
      python3 - "$ts" <<'PY' || failed=1
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
name = path.rsplit("/", 1)[-1]
bad = []
for context in ET.parse(path).getroot().iter("context"):
    where = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("unfinished", "vanished", "obsolete") or not (translation.text or ""):
            why = {"vanished": "no longer in the sources", "obsolete": "no longer in the sources"}
            bad.append(f'  {where}: "{message.findtext("source")}": '
                       f'{why.get(kind, "not translated")}')
if bad:
    print(f"translations/{name}: {len(bad)} text(s) to see to (scripts/translations.sh update, then translate):")
    print("\n".join(bad))
    sys.exit(1)
PY
    done
    [ $failed -eq 0 ] && echo "translations: $(echo $present | wc -w) languages, $(grep -c '<source>' translations/tessaly_de.ts) texts each, all translated"
    exit $failed
    ;;
  unmarked)
    # Two words of letters in one literal, not already the text of a translate() or a NOOP.
    grep -rnE '(QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|printf|fputs|runtime_error)\(.*"[^"]*[A-Za-z]{2,} [A-Za-z]{2,}' \
      "${sources[@]}" --include='*.cpp' --include='*.h' |
      grep -vE 'translate\(|QT_TRANSLATE_NOOP|QT_TR_NOOP' || echo "translations.sh: no unmarked texts found"
    ;;
  *)
    echo "usage: translations.sh update|check|unmarked" >&2
    exit 2
    ;;
esac
