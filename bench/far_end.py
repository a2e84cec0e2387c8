#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The radio's end of the press-to-frame benchmark on a named line (bench/windows.sh).

    far_end.py pty    a raw pseudo-terminal; prints its path first
    far_end.py tcp    a listening socket on 127.0.0.1; prints tcp://127.0.0.1:PORT first

Then, until SIGTERM or SIGINT, it reads what arrives and prints each 5-byte frame as
"frame <wall-clock ns> <hex>", stamped with the system's real-time clock (time.time_ns()) as its
last byte comes: the clock the panel's half (bench_press_on_port) stamps each press with, on Linux
and under wine alike. No acknowledgement goes back: the panel does not wait for one.
"""
import os
import select
import signal
import socket
import sys
import time
import tty


def frames(read):
    """Stamps the 5-byte frames that `read` (returning b"" at the end) brings."""
    pending = b""
    while True:
        data = read()
        if not data:
            return
        pending += data
        stamp = time.time_ns()
        while len(pending) >= 5:
            print("frame", stamp, pending[:5].hex().upper(), flush=True)
            pending = pending[5:]


def serve_pty():
    master, slave = os.openpty()
    tty.setraw(slave)
    print(os.ttyname(slave), flush=True)

    def read():
        # The slave stays open here, so that the panel's closing it is no hang-up: keep reading.
        while True:
            select.select([master], [], [])
            data = os.read(master, 4096)
            if data:
                return data

    frames(read)


def serve_tcp():
    listener = socket.create_server(("127.0.0.1", 0))
    print(f"tcp://127.0.0.1:{listener.getsockname()[1]}", flush=True)
    while True:
        connection, _ = listener.accept()
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        with connection:
            frames(lambda: connection.recv(4096))


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        {"pty": serve_pty, "tcp": serve_tcp}[sys.argv[1]]()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
