#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The trace an operator sends with a question, from the real program on a private desktop.

Run inside desktop_session.sh (a private X server, D-Bus session and accessibility bus):
    trace_walk.py PATH-TO-TESSALY PATH-TO-VIRTUAL-RIG PATH-TO-RADIO-SERVER

The panel is started as an operator starts it and worked through its accessible actions:
- `tessaly --trace` on a pseudo-terminal: a port that is missing, Open, USB, Set, a frequency out
  of range, Close; standard error holds each Open and Close with the port's name and rate, each
  frame in hex and words, each status text the window showed, every line time-stamped to the
  millisecond, and the frames reached the line;
- without --trace, the same presses print no trace line;
- `--trace FILE` adds the trace to the end of FILE, and prints none of it;
- QT_LOGGING_RULES="tessaly.line.debug=true" alone traces the line but not the status texts;
- `tessaly --trace` on rigctld:// (Hamlib's rigctld in front of the virtual radio, started by
  tessaly-radio-server): rigctld's answers to the checks at Open and to each frame, and the
  failure text once rigctld is gone; the radio's log holds the frame.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile

import accessibility_walk as walk
import pyatspi
from wayland_walk import VirtualRig

TESSALY = sys.argv[1]
RADIO_SERVER = sys.argv[3]
RIGCTLD = "/usr/bin/rigctld"
STAMP = r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} "
TRACE_LINE = re.compile(r"^" + STAMP + r"(line|panel): ", re.MULTILINE)
# A port that is not there.
MISSING = "/dev/tessaly-no-such-port"
USB_FRAME = bytes([0x01, 0x00, 0x00, 0x00, 0x07])
SET_FRAME = bytes([0x14, 0x57, 0x25, 0x00, 0x01])  # 145725 kHz, the frequency box's default


class TracedPanel:
    """The real program with `arguments`, its standard error in a file, on the bus."""

    def __init__(self, arguments, env=None):
        self.errors = tempfile.TemporaryFile(mode="w+", encoding="utf-8")
        self.process = subprocess.Popen([TESSALY, *arguments], stderr=self.errors,
                                        env={**os.environ, **(env or {})})
        self.app = walk.wait_for(self._application, 30)
        if not self.app:
            raise RuntimeError(f"the panel never showed on the accessibility bus "
                               f"(exit status {self.process.poll()})")
        self.status_box = walk.wait_for(lambda: walk.find(self.app, pyatspi.ROLE_TEXT,
                                                          "COM status"))

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def status(self):
        return walk.text_of(self.status_box)

    def type_into(self, role, name, text):
        control = walk.find(self.app, role, name)
        if role == pyatspi.ROLE_COMBO_BOX:
            control = pyatspi.findDescendant(control, lambda a: a is not None and
                                             a.getRole() == pyatspi.ROLE_TEXT)
        control.queryEditableText().setTextContents(text)

    def press(self, name, then_status=None):
        """Presses the button `name`; with `then_status`, waits until the status box says it."""
        walk.press(walk.find(self.app, pyatspi.ROLE_PUSH_BUTTON, name))
        if then_status is not None:
            walk.check(walk.wait_for(lambda: self.status().startswith(then_status)),
                       f"after {name} the status box says {then_status!r}", self.status())

    def open(self, port, then_status="Port is openned"):
        self.type_into(pyatspi.ROLE_COMBO_BOX, "COM port", port)
        self.press("Open", then_status)

    def end(self):
        """Ends the program as the desktop does and returns what it wrote to standard error."""
        self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = self.process.wait()
        walk.check(status == 0, f"{' '.join(self.process.args)} ends with status 0", status)
        self.errors.seek(0)
        return self.errors.read()


def expect_lines(trace, expected, what):
    """Each of `expected` (regular expressions, in order) as a whole time-stamped line."""
    at = 0
    for pattern in expected:
        found = re.compile(r"^" + STAMP + pattern + r"$", re.MULTILINE).search(trace, at)
        if not walk.check(found is not None, f"{what}: a line {pattern!r} after the one before",
                          trace[at:at + 400]):
            return
        at = found.end()


def presses_on_a_pty(panel, line):
    """A missing port, Open, USB, Set, a frequency out of range, Close."""
    panel.open(MISSING, f"Can't open {MISSING}")
    panel.open(line.path)
    for button, frame in (("USB", USB_FRAME), ("Set", SET_FRAME)):
        panel.press(button)
        got = line.read(5)
        walk.check(got == frame, f"{button} sent its frame", got.hex(" "))
    panel.type_into(pyatspi.ROLE_TEXT, "Frequency", "9999999")
    panel.press("Set", "Frequency out of range")
    panel.press("Close", "Port closed")


def serial_line_traced():
    line = walk.Line()
    panel = TracedPanel(["--trace"])
    try:
        presses_on_a_pty(panel, line)
    finally:
        trace = panel.end()
        line.close()
    path = re.escape(line.path)
    expect_lines(trace, [
        re.escape("tessaly ") + r"\S+ on .+, Qt 6\.[0-9.]+: trace started",
        re.escape(f"line: open {MISSING} at 4800 baud"),
        r"line: not opened: not found: .+",
        re.escape(f"panel: status: Can't open {MISSING}: ") + ".+",
        rf"line: open {path} at 4800 baud",
        rf"line: opened {path} at 4800 baud",
        r"panel: status: Port is openned",
        r"line: send 01 00 00 00 07 set mode USB",
        r"line: send 14 57 25 00 01 set frequency 145\.725 MHz( \(waits [0-9.]+ ms for its turn\))?",
        r"panel: status: Frequency out of range: 0 to 999999 kHz",
        r"line: close .+",
        r"line: closed",
        r"panel: status: Port closed",
    ], "--trace on a serial line")


def serial_line_untraced():
    line = walk.Line()
    panel = TracedPanel([])
    try:
        presses_on_a_pty(panel, line)
    finally:
        said = panel.end()
        line.close()
    walk.check(not TRACE_LINE.search(said), "without --trace nothing is traced", said)


def serial_line_traced_to_file():
    line = walk.Line()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "tessaly trace.txt")
        with open(path, "w", encoding="utf-8") as earlier:
            earlier.write("what an earlier run wrote\n")
        panel = TracedPanel(["--trace", path])
        try:
            presses_on_a_pty(panel, line)
        finally:
            said = panel.end()
            line.close()
        with open(path, encoding="utf-8") as written:
            trace = written.read()
    walk.check(not TRACE_LINE.search(said), "--trace FILE prints none of the trace", said)
    walk.check(trace.startswith("what an earlier run wrote\n"), "--trace FILE appends", trace)
    expect_lines(trace, [
        r"tessaly \S+ on .+: trace started",
        r"line: send 01 00 00 00 07 set mode USB",
        r"panel: status: Frequency out of range: 0 to 999999 kHz",
        r"line: closed",
    ], "--trace FILE")


def serial_line_by_logging_rules():
    line = walk.Line()
    panel = TracedPanel([], {"QT_LOGGING_RULES": "tessaly.line.debug=true"})
    try:
        presses_on_a_pty(panel, line)
    finally:
        trace = panel.end()
        line.close()
    expect_lines(trace, [r"line: send 01 00 00 00 07 set mode USB", r"line: closed"],
                 "tessaly.line by Qt's logging rules")
    walk.check("panel: " not in trace, "the rules name the line only: no status texts", trace)


def rigctld_traced():
    if not os.access(RIGCTLD, os.X_OK):
        print(f"{RIGCTLD} is missing: rigctld:// is not tried", flush=True)
        walk.check(os.environ.get("TESSALY_REQUIRE_PEERS") != "1", "rigctld is installed")
        return
    rig = VirtualRig()
    server = subprocess.Popen([RADIO_SERVER, "rigctld", rig.path], stdout=subprocess.PIPE,
                              text=True)
    panel = None
    try:
        name = server.stdout.readline().strip()
        if not walk.check(name.startswith("rigctld://"), "rigctld serves the radio", name):
            return
        panel = TracedPanel(["--trace"])
        panel.open(name)
        panel.press("FM")
        walk.check(rig.wait_for("08 00 00 00 07") is not None, "the radio has the FM frame",
                   rig.seen)
        # The press is over once the window answers again (the press holds its thread until
        # rigctld has answered the frame): only then is rigctld taken away.
        walk.check(panel.status() == "Port is openned", "the FM press went", panel.status())
        # rigctld gone: the next press fails, and says so.
        server.terminate()
        server.wait(20)
        panel.press("USB", "Write failed")
    finally:
        if server.poll() is None:
            server.terminate()
            server.wait(20)
        trace = panel.end() if panel else ""
        rig.stop()
    command = re.escape(r"+W \0x08\0x00\0x00\0x00\0x07 1")
    expect_lines(trace, [
        re.escape(f"line: open {name} at 4800 baud"),
        re.escape('line: rigctld asked "+\\dump_state", answered ') + r"\d+ lines, RPRT 0",
        re.escape('line: rigctld asked "+\\get_powerstat", answered "Power Status: 1", RPRT 0'),
        re.escape(f"line: opened {name} at 4800 baud"),
        r"panel: status: Port is openned",
        r"line: send 08 00 00 00 07 set mode FM",
        rf'line: rigctld asked "{command}", answered "Reply:", RPRT 0',
        r"line: send 01 00 00 00 07 set mode USB",
        r"line: not sent: write failed: .+",
        r"panel: status: Write failed \(.+\): .+",
    ], "--trace on rigctld://")


def main():
    pyatspi.Registry.getDesktop(0)
    for case in (serial_line_traced, serial_line_untraced, serial_line_traced_to_file,
                 serial_line_by_logging_rules, rigctld_traced):
        try:
            case()
        except Exception as error:  # noqa: BLE001 - every failure is reported, then the next
            walk.check(False, f"{case.__name__} went through", f"{type(error).__name__}: {error}")
    if walk.failures:
        print(f"{len(walk.failures)} check(s) failed:", *walk.failures, sep="\n  ")
        return 1
    print("the trace on a serial line, to a file, by the logging rules and on rigctld://: "
          "all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
