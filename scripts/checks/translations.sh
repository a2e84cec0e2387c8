#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The panel's texts in every shipped language, by the rules of scripts/translations.sh check:
# every text of the sources translated and none the sources no longer have, each with the
# placeholders of its English, none of the sentences left in English, as many plural forms as the
# language has, French's no-break spaces, and no literal that reads like words for the operator
# left unmarked. lupdate runs over a scratch copy of translations/*.ts, so the tree is left as it
# is. Then each kind of fault, planted in a scratch copy of the tree, must fail the check and be
# named in what it prints. `bash scripts/translations.sh update` brings new texts in.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/translations.sh check

source scripts/lib/planted_faults.sh
copy() {
  mkdir -p "$1/src"
  cp -r src/panel src/ui src/app src/line src/host src/transport "$1/src/"
  cp -r translations "$1/"
}
check() { bash scripts/translations.sh check "$1"; }
# What each plants: a description, what the check must print, and the command (run in the copy).
faults=(
  'a placeholder dropped|placeholders %1 where the English has %1 %2|sed -i "s|<translation>%1 lässt sich nicht öffnen: %2</translation>|<translation>%1 lässt sich nicht öffnen</translation>|" translations/tessaly_de.ts'
  'a placeholder renumbered|placeholders %1 %3 where the English has %1 %2|sed -i "s|<translation>No se puede abrir %1: %2</translation>|<translation>No se puede abrir %1: %3</translation>|" translations/tessaly_es.ts'
  'a placeholder added|placeholders %1 where the English has none|sed -i "s|<translation>Porta chiusa</translation>|<translation>Porta %1 chiusa</translation>|" translations/tessaly_it.ts'
  'a plural form without its count|where the English has %n|sed -i "s|<numerusform>nie udało się sprawdzić %n procesu|<numerusform>nie udało się sprawdzić procesu|" translations/tessaly_pl.ts'
  'a file of the wrong language|2 plural forms where pl has 3|sed -i "s|<TS version=\"2.1\" language=\"pl\">|<TS version=\"2.1\" language=\"de\">|" translations/tessaly_pl.ts'
  'a sentence left in English|"Port is openned": left in English|sed -i "s|<translation>Port ist geöffnet</translation>|<translation>Port is openned</translation>|" translations/tessaly_de.ts'
  'a plain space before a French colon|no U+00A0 (no-break space)|sed -i "s|<translation>Fréquence&#xa0;:</translation>|<translation>Fréquence :</translation>|" translations/tessaly_fr.ts'
  'no space before a French semicolon|no U+00A0 (no-break space)|sed -i "s|<translation>&#xa0;; ou </translation>|<translation>; ou </translation>|" translations/tessaly_fr.ts'
  'a text left unfinished|"Close": not translated|sed -i "s|<translation>Schließen</translation>|<translation type=\"unfinished\">Schließen</translation>|" translations/tessaly_de.ts'
  'a new text of the sources|"Port is held": not translated|echo "const char* held = QT_TRANSLATE_NOOP(\"Panel\", \"Port is held\");" >>src/panel/panel.cpp'
  'a language not shipped|are not the languages|sed -i "s|^set(TESSALY_LANGUAGES de es fr it ja pl)|set(TESSALY_LANGUAGES de es fr it ja)|" translations/CMakeLists.txt'
  'an unmarked text|src/ui/port_box.cpp:|printf "QString note() {\n    return QStringLiteral(\"Pick a port\"\n                          \" first\");\n}\n" >>src/ui/port_box.cpp'
  'an allowance for a text that went|ALLOWED names "Liberation Sans"|sed -i "s|QStringLiteral(\"Liberation Sans\"), ||" src/ui/MyForm1.cpp'
)
planted_faults translations copy check "${faults[@]}"
