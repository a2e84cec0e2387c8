#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel on a Wayland desktop, driven as a screen reader would, with the virtual radio.

Run inside `desktop_session.sh --wayland` (weston's headless backend, a D-Bus session and the
accessibility bus):
    wayland_walk.py PATH-TO-TESSALY PATH-TO-VIRTUAL-RIG

The panel runs on Qt's wayland plugin (its process has Qt's Wayland client loaded, no X display
is set); its window comes up at the design's client area, 834 x 361; Open and USB pressed
through the accessibility bus reach the virtual FT-857, whose log shows the USB frame; SIGTERM
ends the panel with status 0, its lock file gone and the port free to open again. The helpers
are the X walk's (accessibility_walk.py). Every failure says what was seen.
"""

import os
import queue
import signal
import subprocess
import sys
import threading
import time

import accessibility_walk as walk
import pyatspi

RIG = sys.argv[2] if len(sys.argv) > 2 else "tessaly-virtual-rig"
DESIGN_SIZE = (834, 361)
USB_FRAME = "01 00 00 00 07"


class VirtualRig:
    """tools/virtual-rig on a pseudo-terminal of its own; its log read line by line."""

    def __init__(self):
        self.process = subprocess.Popen([RIG, "--baud", "4800"], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()
        self.path = self.next_line(10)

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def next_line(self, timeout):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            return None
        self.seen.append(line)
        return line

    def wait_for(self, text, timeout=10.0):
        """The first log line holding `text`, or None when none came within `timeout`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            line = self.next_line(max(0.0, deadline - time.monotonic()))
            if line is not None and text in line:
                return line
        return None

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def on_wayland(pid):
    """Whether the process drew through Qt's Wayland client rather than anything else."""
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        libraries = maps.read()
    return "libQt6WaylandClient" in libraries and "libQt6XcbQpa" not in libraries


def port_opens_again(path):
    try:
        fd = os.open(path, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    except OSError as error:
        return str(error)
    os.close(fd)
    return True


def run(rig, panel):
    walk.check(os.environ.get("WAYLAND_DISPLAY") and "DISPLAY" not in os.environ,
               "the session is a Wayland one, with no X display",
               {k: os.environ.get(k) for k in ("WAYLAND_DISPLAY", "DISPLAY")})
    walk.check(on_wayland(panel.process.pid), "the panel runs on Qt's wayland plugin")
    if walk.check(panel.window is not None, "the window is on the bus"):
        size = walk.wait_for(lambda: tuple(panel.window.queryComponent().getSize()) == DESIGN_SIZE
                             and DESIGN_SIZE, 10)
        walk.check(size == DESIGN_SIZE, "the window's client area is the design's 834 x 361",
                   tuple(panel.window.queryComponent().getSize()))

    walk.check(panel.open_line(rig), "Open through its accessible action opens the radio's port",
               panel.status())
    walk.press(walk.find(panel.app, pyatspi.ROLE_PUSH_BUTTON, "USB"))
    frame = rig.wait_for(USB_FRAME)
    walk.check(frame is not None and "USB" in frame.split(USB_FRAME, 1)[1],
               "the radio's log shows the USB frame", frame or rig.seen)
    walk.check(panel.status() == "Port is openned", "the status after the command",
               panel.status())

    lock = walk.lock_file(rig.path)
    walk.check(lock is not None, f"the open port holds a lock file for {rig.path}")
    panel.process.send_signal(signal.SIGTERM)
    try:
        status = panel.process.wait(10)
    except subprocess.TimeoutExpired:
        status = "still running after 10 s"
    walk.check(status == 0, "SIGTERM ends the panel with status 0", status)
    walk.check(lock is None or not os.path.exists(lock), f"the lock file {lock} is gone")
    opened = port_opens_again(rig.path)
    walk.check(opened is True, "the port is free to open again", opened)


def main():
    pyatspi.Registry.getDesktop(0)
    rig = VirtualRig()
    if not rig.path or not rig.path.startswith("/dev/"):
        print(f"the virtual rig did not start: {rig.path!r}", flush=True)
        return 1
    panel = None
    try:
        panel = walk.Panel()
        run(rig, panel)
    except Exception as error:  # noqa: BLE001 - reported as a failure like every other check
        walk.check(False, "the run went through", f"{type(error).__name__}: {error}")
    finally:
        if panel is not None and panel.process.poll() is None:
            panel.process.kill()
            panel.process.wait()
        rig.stop()
    if walk.failures:
        print(f"{len(walk.failures)} check(s) failed:", *walk.failures, sep="\n  ")
        return 1
    print("wayland walk: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
