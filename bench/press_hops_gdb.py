# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside gdb by bench/press_hops.sh: starts the demo driver on the commands in HOPS_IN, stops
# in the press's handler, then notes every call that asks whether the port is open and stops at
# the first system call that writes from a line. Prints that stack (gdb's "bt") and the asks.
import os

import gdb

gdb.execute("set pagination off")
gdb.execute("set confirm off")
handler = "Project4::MyForm1::btnRigModeUsb_Click"
gdb.execute("break " + handler)
gdb.execute("run < %s > %s" % (os.environ["HOPS_IN"], os.environ["HOPS_OUT"]))

asks = []


class Ask(gdb.Breakpoint):
    def stop(self):
        frame = gdb.selected_frame()
        caller = frame.older()
        asks.append("%s <- %s" % (frame.name(), caller.name() if caller else "?"))
        return False


for name in ("platform::Port::isOpen", "platform::SerialLine::isOpen",
             "platform::TcpLine::isOpen", "QIODevice::isOpen"):
    try:
        Ask(name, internal=True)
    except gdb.error:
        pass  # not in this build
gdb.execute("catch syscall write sendto sendmsg writev")
for _ in range(40):
    gdb.execute("continue", to_string=True)
    stack = gdb.execute("bt", to_string=True)
    if "btnRigModeUsb_Click" in stack and "Line::write" in stack:
        print(stack)
        break
for ask in asks:
    if "@plt" not in ask:
        print("ASK " + ask)
gdb.execute("kill")
