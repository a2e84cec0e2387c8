#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real panel started under a German and a Japanese desktop, as a screen reader meets it.

Run inside desktop_session.sh (a private X server, D-Bus session and accessibility bus):
    language_walk.py PATH-TO-TESSALY

For each language the program is started with only LANG set, as a desktop session sets it; on
the accessibility bus its controls must carry that language's names (the captions, the buttons,
the port indicator and its state), Open pressed through its accessible action must report the
open port in that language, and a command button must still send its frame to the line.
"""

import os
import signal
import subprocess
import sys

from accessibility_walk import Line, check, failures, find, press, pyatspi, text_of, wait_for

TESSALY = sys.argv[1] if len(sys.argv) > 1 else "tessaly"

LANGUAGES = (
    ("de_DE.UTF-8", {"port": "COM-Port", "status": "COM-Status", "frequency": "Frequenz",
                     "open": "Öffnen", "close": "Schließen", "set": "Einstellen",
                     "indicator": "Port offen", "closed": "geschlossen", "opened": "offen",
                     "port_open": "Port ist geöffnet"}),
    ("ja_JP.UTF-8", {"port": "COMポート", "status": "COM状態", "frequency": "周波数",
                     "open": "開く", "close": "閉じる", "set": "セット",
                     "indicator": "ポートの開閉", "closed": "閉じています", "opened": "開いています",
                     "port_open": "ポートを開きました"}),
)


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(locale, said):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale
    line = Line()
    process = subprocess.Popen([TESSALY], env=env)
    try:
        app = wait_for(lambda: application_of(process.pid), 30)
        if not check(app is not None, f"{locale}: the panel is on the accessibility bus"):
            return
        check(wait_for(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, said["open"])) is not None,
              f"{locale}: a push button named {said['open']!r}")
        for role, name in ((pyatspi.ROLE_PUSH_BUTTON, said["close"]),
                           (pyatspi.ROLE_PUSH_BUTTON, said["set"]),
                           (pyatspi.ROLE_PUSH_BUTTON, "FM"),
                           (pyatspi.ROLE_COMBO_BOX, said["port"]),
                           (pyatspi.ROLE_TEXT, said["frequency"]),
                           (pyatspi.ROLE_TEXT, said["status"])):
            check(find(app, role, name) is not None, f"{locale}: a control named {name!r}")
        indicator = find(app, pyatspi.ROLE_PROGRESS_BAR, said["indicator"])
        if check(indicator is not None, f"{locale}: the indicator named {said['indicator']!r}"):
            check(indicator.description == said["closed"], f"{locale}: the indicator says closed",
                  indicator.description)

        box = find(app, pyatspi.ROLE_COMBO_BOX, said["port"])
        entry = pyatspi.findDescendant(box, lambda a: a is not None and
                                       a.getRole() == pyatspi.ROLE_TEXT)
        entry.queryEditableText().setTextContents(line.path)
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, said["open"]))
        status_box = find(app, pyatspi.ROLE_TEXT, said["status"])
        check(wait_for(lambda: text_of(status_box) == said["port_open"]),
              f"{locale}: Open reports the open port", text_of(status_box))
        if indicator is not None:
            check(wait_for(lambda: indicator.description == said["opened"]),
                  f"{locale}: the indicator says open", indicator.description)
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "FM"))
        frame = line.read(5)
        check(frame == bytes([0x08, 0x00, 0x00, 0x00, 0x07]), f"{locale}: FM sends its frame",
              frame.hex(" "))
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            status = process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            status = process.wait()
        check(status == 0, f"{locale}: ends with status 0 on SIGTERM", status)
        line.close()


def main():
    pyatspi.Registry.getDesktop(0)
    for locale, said in LANGUAGES:
        try:
            walk(locale, said)
        except Exception as error:  # noqa: BLE001 - every failure is reported, then the next
            check(False, f"{locale}: the walk went through", f"{type(error).__name__}: {error}")
    if failures:
        print(f"{len(failures)} check(s) failed:", *failures, sep="\n  ")
        return 1
    print("the panel in German and Japanese on the accessibility bus: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
