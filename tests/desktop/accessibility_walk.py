#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel as a screen reader meets it, and as a desktop ends it.

Run inside desktop_session.sh (a private X server, D-Bus session and accessibility bus):
    accessibility_walk.py PATH-TO-TESSALY

Through the accessibility bus (AT-SPI) it finds every control by its role and its name, types
a pseudo-terminal's path into the port box, presses Open and a command button through their
accessible actions, reads the status box and the indicator, and hears the status box's text
change; a notch of the wheel over the frequency box is heard as that box's new number. Then it ends the panel with SIGTERM, SIGINT and SIGHUP, each with the port open (and
SIGTERM once more with the About box up): the process must end with status 0, its lock file
(under /var/lock) gone and the line closed. --help
and --version are tried with the display there. Every failure says what was seen.
"""

import os
import select
import signal
import subprocess
import sys
import threading
import time
import tty

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    # The accessibility client (python3-pyatspi) is missing: skipped (77), or a failure where
    # every peer is required (TESSALY_REQUIRE_PEERS=1).
    print(f"missing: {missing} (bash scripts/deps.sh test installs python3-pyatspi)")
    sys.exit(1 if os.environ.get("TESSALY_REQUIRE_PEERS") == "1" else 77)

TESSALY = sys.argv[1] if len(sys.argv) > 1 else "tessaly"
# Where Qt's serial port looks for a place for its lock files, first to last; on Debian the
# first, /var/lock, is taken.
LOCK_DIRS = ("/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp", "/var/tmp",
             "/var/lock/lockdev", "/run/lock")
failures = []


def check(ok, what, seen=""):
    if not ok:
        failures.append(what + (f" (saw {seen!r})" if seen != "" else ""))
        print(f"FAILED: {failures[-1]}", flush=True)
    return ok


def pump(seconds):
    """Lets the accessibility bus deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        pump(0.05)


class Line:
    """A real pseudo-terminal as the radio's line; the panel opens its slave by path."""

    def __init__(self):
        self.master, slave = os.openpty()
        self.path = os.ttyname(slave)
        tty.setraw(slave)
        # No hold on the slave side: the panel's close shows as a hang-up on the master.
        os.close(slave)
        os.set_blocking(self.master, False)

    def read(self, count, timeout=3.0):
        data = b""
        deadline = time.monotonic() + timeout
        while len(data) < count and time.monotonic() < deadline:
            if select.select([self.master], [], [], 0.05)[0]:
                try:
                    data += os.read(self.master, count - len(data))
                except OSError:
                    break
        return data

    def hung_up(self, timeout=3.0):
        poller = select.poll()
        poller.register(self.master, select.POLLHUP)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(ev & select.POLLHUP for _, ev in poller.poll(20)):
                return True
        return False

    def close(self):
        os.close(self.master)


def lock_file(path):
    """The lock file (UUCP style) that an open port at `path` holds, or None when there is none."""
    name = "LCK.." + path.removeprefix("/dev/").replace("/", "_")
    for directory in LOCK_DIRS:
        if os.path.exists(os.path.join(directory, name)):
            return os.path.join(directory, name)
    return None


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def find(root, role, name):
    """The control of `role` that is called `name`, by its own name or by its caption."""
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and
        (a.name == name or name in labels_of(a)))


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{button.name} offers a Press action", names)
    action.doAction(names.index("Press") if "Press" in names else 0)


class Panel:
    """The real program on the private display, reached through the accessibility bus."""

    def __init__(self):
        self.process = subprocess.Popen([TESSALY])
        self.app = wait_for(self._application, 30)
        if not self.app:
            raise RuntimeError(f"the panel never showed on the accessibility bus "
                             f"(exit status {self.process.poll()})")
        self.window = wait_for(lambda: find(self.app, pyatspi.ROLE_FILLER, "Orbeck - Tessaly")
                               or find(self.app, pyatspi.ROLE_FRAME, "Orbeck - Tessaly"), 10)
        check(self.window is not None, "the window is on the bus, titled 'Orbeck - Tessaly'")
        self.status_box = wait_for(lambda: find(self.app, pyatspi.ROLE_TEXT, "COM status"))

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def status(self):
        return text_of(self.status_box)

    def open_line(self, line):
        box = find(self.app, pyatspi.ROLE_COMBO_BOX, "COM port")
        entry = pyatspi.findDescendant(box, lambda a: a is not None and
                                       a.getRole() == pyatspi.ROLE_TEXT)
        entry.queryEditableText().setTextContents(line.path)
        press(find(self.app, pyatspi.ROLE_PUSH_BUTTON, "Open"))
        return wait_for(lambda: self.status() == "Port is openned")


def walk_every_control(panel, line):
    controls = [
        ("combo box", "COM port"), ("combo box", "Baud rate"), ("text", "Frequency"),
        ("text", "COM status"), ("progress bar", "Port open"), ("radio button", "kHz"),
        ("radio button", "Hz"),
    ] + [("push button", name) for name in (
        "Open", "Close", "FM", "CW", "DIG", "USB", "LSB", "Set", "Lock", "Unlock", "VFO A/B",
        "Split ON", "Split OFF")]
    for kind, name in controls:
        role = getattr(pyatspi, "ROLE_" + kind.upper().replace(" ", "_"))
        check(find(panel.app, role, name) is not None, f"a {kind} named {name!r}")
    # Each field carries its caption as "labelled by", the caption without the colon: that is
    # how a combo box, which Qt names by its text, is told by name.
    for kind, name in controls[:4]:
        field = find(panel.app, getattr(pyatspi, "ROLE_" + kind.upper().replace(" ", "_")), name)
        check(field is not None and name in labels_of(field),
              f"the {name} {kind} labelled by its caption", labels_of(field) if field else None)
    # The channel box: named by its caption, and saying what a pick does.
    channels = find(panel.app, pyatspi.ROLE_COMBO_BOX, "Channel")
    check(channels is not None and "Channel" in labels_of(channels),
          "the channel box labelled by its caption", labels_of(channels) if channels else None)
    check(channels is not None and "sends" in channels.description,
          "the channel box says what a pick sends", channels.description if channels else None)
    for unit, word in (("kHz", "kilohertz"), ("Hz", "hertz")):
        button = find(panel.app, pyatspi.ROLE_RADIO_BUTTON, unit)
        check(button is not None and word in button.description,
              f"the {unit} button says its unit", button.description if button else None)

    # Found by its name, or else by its role alone, to read what it says.
    indicator = (find(panel.app, pyatspi.ROLE_PROGRESS_BAR, "Port open") or
                 pyatspi.findDescendant(panel.app, lambda a: a is not None and
                                        a.getRole() == pyatspi.ROLE_PROGRESS_BAR))
    check(indicator.description == "closed", "the indicator says closed", indicator.description)

    heard = []

    def on_text_changed(event):
        if event.source == panel.status_box:
            heard.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed:insert")
    pump(0.3)
    opened = panel.open_line(line)
    check(opened, "Open through its accessible action opens the line", panel.status())
    check(wait_for(lambda: "Port is openned" in heard),
          "the new status text is announced as the status box's text changing", heard)
    pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed:insert")
    check(wait_for(lambda: indicator.description == "open"), "the indicator says open",
          indicator.description)
    check(indicator.queryValue().currentValue == 100, "the indicator's value is full",
          indicator.queryValue().currentValue)

    press(find(panel.app, pyatspi.ROLE_PUSH_BUTTON, "USB"))
    frame = line.read(5)
    check(frame == bytes([0x01, 0x00, 0x00, 0x00, 0x07]), "USB sends its frame", frame.hex(" "))
    check(panel.status() == "Port is openned", "a command that went out leaves the status",
          panel.status())
    tune_by_wheel(panel, line)


def tune_by_wheel(panel, line):
    """One notch of the wheel over the frequency box, as X sends it (button 4): the box steps
    its number, a screen reader hears the new number as the box's text changing, and the radio
    gets it as Set sends it."""
    box = find(panel.app, pyatspi.ROLE_TEXT, "Frequency")
    check("Page Up" in box.description, "the frequency box's description says how to tune",
          box.description)
    heard = []

    def on_text_changed(event):
        if event.source == box:
            heard.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed:insert")
    pump(0.3)
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Right of the number, over no digit: the wheel steps the digit left of the text cursor,
    # which stands after the last one.
    x, y = extents.x + extents.width - 10, extents.y + extents.height // 2
    pyatspi.Registry.generateMouseEvent(x, y, "abs")
    pump(0.2)
    pyatspi.Registry.generateMouseEvent(x, y, "b4c")
    check(wait_for(lambda: "145726" in heard),
          "the stepped number is announced as the frequency box's text changing", heard)
    pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed:insert")
    check(text_of(box) == "145726", "the wheel steps the box's last digit", text_of(box))
    frame = line.read(5)
    check(frame == bytes([0x14, 0x57, 0x26, 0x00, 0x01]), "the step sends its frequency",
          frame.hex(" "))


def end_by_signal(signal_number, walk=False, about_open=False):
    name = signal.Signals(signal_number).name + (" with the About box open" if about_open else "")
    line = Line()
    panel = Panel()
    lock = None
    try:
        lock = run_until_signal(panel, line, signal_number, name, walk, about_open)
    finally:
        if panel.process.poll() is None:
            panel.process.kill()
            panel.process.wait()
    check(lock is None or not os.path.exists(lock), f"{name}: the lock file {lock} is gone")
    check(line.hung_up(), f"{name}: the line is closed")
    line.close()


def run_until_signal(panel, line, signal_number, name, walk, about_open):
    if walk:
        walk_every_control(panel, line)
    else:
        check(panel.open_line(line), f"{name}: the line opens", panel.status())
    lock = lock_file(line.path)
    check(lock is not None, f"{name}: the open port holds a lock file for {line.path}",
          os.listdir(LOCK_DIRS[0]))
    check(not line.hung_up(0.2), f"{name}: the panel holds the line")

    sent = time.monotonic()
    if about_open:
        # The box is modal, and Qt answers the press only once it is gone: the signal has to
        # come while the press is still waiting.
        timer = threading.Timer(1.5, panel.process.send_signal, (signal_number,))
        timer.start()
        try:
            press(find(panel.app, pyatspi.ROLE_MENU_ITEM, "About"))
        except Exception as error:  # noqa: BLE001 - the process went away before answering
            print(f"{name}: the About press ended with {error}", flush=True)
        timer.join()
        sent += 1.5  # when the timer sent it
    else:
        panel.process.send_signal(signal_number)
    try:
        status = panel.process.wait(10)
    except subprocess.TimeoutExpired:
        panel.process.kill()
        status = panel.process.wait()
        check(False, f"{name}: the panel ends", "still running after 10 s")
    print(f"{name}: the panel ended with status {status} after "
          f"{(time.monotonic() - sent) * 1000:.0f} ms", flush=True)
    check(status == 0, f"{name}: exit status 0", status)
    return lock


def command_line_with_display():
    for argument, expected in (("--help", "Usage: tessaly"), ("--version", "tessaly ")):
        try:
            done = subprocess.run([TESSALY, argument, "ignored"], capture_output=True, text=True,
                                  timeout=30)
        except subprocess.TimeoutExpired:
            check(False, f"{argument} with a display ends by itself", "still running after 30 s")
            continue
        check(done.returncode == 0, f"{argument} exits with status 0", done.returncode)
        check(done.stdout.startswith(expected), f"{argument} prints {expected!r}", done.stdout)
        check(done.stderr == "", f"{argument} says nothing on standard error", done.stderr)


def main():
    # The first client starts the accessibility bus, as a screen reader does on a desktop.
    pyatspi.Registry.getDesktop(0)
    command_line_with_display()
    for signal_number, options in ((signal.SIGTERM, {"walk": True}), (signal.SIGINT, {}),
                                   (signal.SIGHUP, {}), (signal.SIGTERM, {"about_open": True})):
        try:
            end_by_signal(signal_number, **options)
        except Exception as error:  # noqa: BLE001 - every failure is reported, then the next
            check(False, f"{signal.Signals(signal_number).name} {options}: the run went through",
                  f"{type(error).__name__}: {error}")
    if failures:
        print(f"{len(failures)} check(s) failed:", *failures, sep="\n  ")
        return 1
    print("accessibility walk and signals: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
