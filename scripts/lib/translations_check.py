# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rules scripts/translations.sh checks the panel's texts by.

  translations_check.py messages LISTED TS...  every text of each .ts file (lupdate has just
                                               brought in the sources' texts) finished, with the
                                               placeholders of its English, not left in English
                                               where it is a sentence, with as many plural forms
                                               as its language has; LISTED: the languages shipped
  translations_check.py unmarked ROOT FOLDER... the string literals of the sources that read like
                                               words for the operator, do not go through
                                               translate() and are not in ALLOWED below

Each prints what it found, one line per fault, and exits 1 when it found any.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# --- the texts of each language -------------------------------------------------------------

# What QString::arg() and the plural forms fill in: %1 to %99, %L1 (the locale's digits), %n.
PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")

# Words a translation may keep as the English has them: the radio's own labels and names that
# stay names. Any other word of two letters or more makes a text of two words a sentence, which
# a translation must not leave in English.
KEPT_WORDS = {"Split", "ON", "OFF", "VFO", "CAT", "COM", "tessaly", "Tessaly", "rigctld",
              "flrig", "Hamlib", "RPRT"}
WORD = re.compile(r"[^\W\d_]{2,}")

# How many plural forms each language has in Qt's rules (lupdate writes them so): one in
# Japanese, three in Polish (1; 2-4, 22-24, ...; the rest), two in the others.
PLURAL_FORMS = {"ja": 1, "pl": 3, "de": 2, "en": 2, "es": 2, "fr": 2, "it": 2}

# French sets a no-break space (U+00A0) before : ; ? ! and » and after «, and no other space.
NO_BREAK_SPACE = "\u00a0"

def is_sentence(source):
    words = WORD.findall(PLACEHOLDER.sub(" ", source))
    return len(words) >= 2 and any(word not in KEPT_WORDS for word in words)


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def named(markers):
    return " ".join(markers) if markers else "none"


def french_faults(text):
    """Where `text` breaks the French rule: the marks, each with a little of its text around."""
    faults = []
    for i, mark in enumerate(text):
        if mark in ":;?!»":
            # A colon inside a name or an address (rfc2217://, HOST:PORT) is no punctuation.
            if mark == ":" and text[i + 1:i + 2] not in ("", " ", "\n"):
                continue
            if text[i - 1:i] != NO_BREAK_SPACE:
                faults.append(text[max(0, i - 12):i + 12])
        elif mark == "«" and text[i + 1:i + 2] != NO_BREAK_SPACE:
            faults.append(text[max(0, i - 12):i + 12])
    return faults


def check_messages(listed, paths):
    faults = []
    present = sorted(os.path.basename(p)[len("tessaly_"):-len(".ts")] for p in paths)
    shipped = sorted(listed + ["en"])
    if present != shipped:
        faults.append(f"translations/: the files ({' '.join(present)}) are not the languages "
                      f"translations/CMakeLists.txt ships ({' '.join(listed)}) and English's "
                      "plural forms (en)")
    for path in paths:
        language = os.path.basename(path)[len("tessaly_"):-len(".ts")]
        name = f"translations/tessaly_{language}.ts"
        forms_wanted = PLURAL_FORMS.get(language)
        if forms_wanted is None:
            faults.append(f"{name}: no count of plural forms for '{language}' in "
                          "scripts/lib/translations_check.py (PLURAL_FORMS)")
        for context in ET.parse(path).getroot().iter("context"):
            where = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                said = f'{name}: {where}: "{source}"'
                translation = message.find("translation")
                kind = translation.get("type") if translation is not None else "unfinished"
                if kind in ("vanished", "obsolete"):
                    faults.append(f"{said}: no longer in the sources")
                    continue
                numerus = message.get("numerus") == "yes"
                forms = ([f.text or "" for f in translation.iter("numerusform")] if numerus
                         else [translation.text or ""])
                if kind == "unfinished" or not all(forms):
                    faults.append(f"{said}: not translated")
                    continue
                if numerus and forms_wanted is not None and len(forms) != forms_wanted:
                    faults.append(f"{said}: {len(forms)} plural forms where {language} has "
                                  f"{forms_wanted}")
                for form in forms:
                    if placeholders(form) != placeholders(source):
                        faults.append(f"{said}: placeholders {named(placeholders(form))} where "
                                      f"the English has {named(placeholders(source))} "
                                      f"(in \"{form}\")")
                    if language != "en" and form == source and is_sentence(source):
                        faults.append(f"{said}: left in English")
                    if language == "fr":
                        for fault in french_faults(form):
                            faults.append(f"{said}: no U+00A0 (no-break space) before : ; ? ! "
                                          f"» or after « in {fault!r}")
    return faults


# --- the literals of the sources -----------------------------------------------------------

# Words of letters with spaces between, two of them of two letters or more ("pick a port"): what
# reads like words for a person.
WORD_RUN = re.compile(r"[A-Za-z]+(?: +[A-Za-z]+)+")


def reads_like_words(literal):
    return any(len([w for w in run.split() if len(w) >= 2]) >= 2
               for run in WORD_RUN.findall(literal))

# The calls whose literals are translated: lupdate reads them.
MARKED = {"translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP", "QT_TR_NOOP", "tr"}

# The literals that read like words but are not for the operator: (file under the sources, the
# literal or "*" for every literal of the file, why it stays as it is).
# The trace (--trace) is read by whoever an operator sends it to.
TRACE = "the trace's own words, in English whatever the operator's language, for whoever it is sent to"

ALLOWED = [
    ("ui/MyForm1.cpp", "Microsoft Sans Serif", "a font family's name"),
    ("ui/MyForm1.cpp", "Liberation Sans", "a font family's name"),
    ("ui/MyForm1.cpp", "DejaVu Sans", "a font family's name"),
    ("ui/MyForm1.cpp", "QPushButton { background-color", "a style sheet"),
    ("ui/icon_pixels.cpp", "*", "a tool of the build, never run by the operator"),
    ("app/startup_guard.cpp", "Could not find the Qt platform plugin",
     "matches what Qt itself says, in English"),
    ("app/startup_guard.cpp", "Could not load the Qt platform plugin",
     "matches what Qt itself says, in English"),
    ("app/startup_guard.cpp", "could not connect to display", "matches what Qt itself says"),
    ("app/startup_guard.cpp", "Failed to create wl_display", "matches what Qt itself says"),
    ("app/startup_guard.cpp", "Available platform plugins are", "matches what Qt itself says"),
    ("panel/panel.cpp", "set frequency has no fixed frame",
     "a caller's mistake in the code, never an operator's; shown only inside \"Internal error\""),
    ("line/rigctld_line.cpp", "Power Status: 0", "what rigctld answers, matched"),
    ("line/flrig_line.cpp", "No response", "what flrig answers, matched"),
    ("line/line_trace.cpp", "*", TRACE),
    ("line/port.cpp", "not opened: ", TRACE),
    ("line/port.cpp", "not sent: ", TRACE),
    ("app/main.cpp", "tessaly %1 on %2 (%3), Qt %4: trace started", TRACE),
]


def literals(text):
    """(line, text, names of the calls around it) of each string literal, adjacent ones joined."""
    found = []
    calls = []  # the name before each open parenthesis
    i, line = 0, 1
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i) + 2
            line += text.count("\n", i, end)
            i = end
            continue
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            # A preprocessor line (#include "...", #define) with its continuations.
            while True:
                end = text.find("\n", i)
                if end < 0:
                    i = len(text)
                    break
                if text[end - 1] != "\\":
                    i = end
                    break
                line += 1
                i = end + 1
            continue
        if c == "'" and not re.match(r"[0-9A-Fa-f]", text[i - 1]):
            m = re.match(r"'(\\.|[^'\\\n])*'", text[i:])
            if m:
                i += m.end()
                continue
        if c == '"' or (text.startswith('R"', i) and not re.match(r"\w", text[i - 1])):
            start = line
            parts = []
            while True:
                m = (re.match(r'R"([^(]*)\((.*?)\)\1"', text[i:], re.S) if text[i] == "R"
                     else re.match(r'"((?:\\.|[^"\\])*)"', text[i:], re.S))
                parts.append(m.group(2) if text[i] == "R" else m.group(1))
                line += m.group(0).count("\n")
                i += m.end()
                gap = re.match(r'\s*(?=R?")', text[i:])
                if not gap:
                    break
                line += gap.group(0).count("\n")
                i += gap.end()
            found.append((start, "".join(parts), list(calls)))
            continue
        if c == "(":
            m = re.search(r"([A-Za-z_]\w*)\s*$", text[max(0, i - 80):i])
            calls.append(m.group(1) if m else "")
        elif c == ")" and calls:
            calls.pop()
        i += 1
    return found


def allowed(path, literal, used):
    for number, (where, start, _) in enumerate(ALLOWED):
        if path == where and (start == "*" or literal.startswith(start)):
            used.add(number)
            return True
    return False


def check_unmarked(root, folders):
    faults = []
    used = set()
    for folder in folders:
        base = os.path.join(root, "src")
        for dirpath, _, names in os.walk(os.path.join(base, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                relative = os.path.relpath(path, base)
                with open(path, encoding="utf-8") as f:
                    for line, literal, calls in literals(f.read()):
                        if not reads_like_words(literal) or MARKED & set(calls):
                            continue
                        if not allowed(relative, literal, used):
                            faults.append(f'src/{relative}:{line}: "{literal[:70]}" reads like '
                                          "words for the operator but is not marked")
    for number, (where, start, _) in enumerate(ALLOWED):
        if number not in used and any(where.startswith(f + "/") for f in folders):
            faults.append(f'scripts/lib/translations_check.py: ALLOWED names "{start}" in '
                          f"src/{where}, which has no such literal any more: remove it")
    return faults


def main(argv):
    if len(argv) >= 2 and argv[1] == "messages":
        faults = check_messages(argv[2].split(), argv[3:])
        advice = "scripts/translations.sh update, then translate"
    elif len(argv) >= 3 and argv[1] == "unmarked":
        faults = check_unmarked(argv[2], argv[3:])
        advice = ("mark each with QCoreApplication::translate() or QT_TRANSLATE_NOOP(), or, "
                  "where it is not for the operator, add it to ALLOWED in "
                  "scripts/lib/translations_check.py with the reason")
    else:
        print(__doc__, file=sys.stderr)
        return 2
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} to see to ({advice})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
