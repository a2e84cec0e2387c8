#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Real CAT programs against the virtual radio: Hamlib's rigctl and rigctld, and flrig.

Usage: cat_peers_test.py RIG_PATH {rigctl-857,rigctl-817,rigctld,flrig-857,flrig-817}

Each case starts its own virtual radio, its own servers on free ports and (for flrig) its own X
server on a free display, and stops them all at the end. A reply the radio cannot give fails the
case: a time-out, a protocol error, a wrong value, an unknown opcode or a timing warning in the
radio's log. Exit status 0 when the case passed.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import xmlrpc.client

FAILURES = []


def stop(proc):
    """SIGTERM, then SIGKILL after a bound. Hamlib 4.6's rigctld ignores SIGTERM while a client
    is connected (4.5's ends at once)."""
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)


class Rig:
    """tessaly-virtual-rig in its own process, its output collected line by line."""

    def __init__(self, path, model, extra=()):
        self.proc = subprocess.Popen(
            [path, "--model", model, "--state-lines", *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []
        self.lock = threading.Lock()
        self.port = self.proc.stdout.readline().strip()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def snapshot(self):
        with self.lock:
            return list(self.lines)

    def state(self):
        """The last state the radio printed, as a dict."""
        for line in reversed(self.snapshot()):
            if line.startswith("state "):
                return dict(w.split("=", 1) for w in line[6:].split() if "=" in w)
        return {}

    def say(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def stop(self):
        stop(self.proc)


def trouble(lines, allowed=()):
    """The radio's lines that say a program asked for something the radio could not give."""
    bad = []
    for line in lines:
        if line.startswith("state "):
            continue
        if re.search(r"warning:|unknown opcode|refused|ignored", line) and \
                not any(a in line for a in allowed):
            bad.append(line)
    return bad


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(args, timeout=60, stdin=None):
    start = time.monotonic()
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, input=stdin)
    return done, time.monotonic() - start


# --- rigctl -----------------------------------------------------------------------------------

def hamlib_version():
    """Hamlib's version as rigctl names it ("rigctl Hamlib 4.6.2 ..."), as (4, 6)."""
    done = subprocess.run(["rigctl", "--version"], capture_output=True, text=True, timeout=10)
    found = re.search(r"Hamlib (\d+)\.(\d+)", done.stdout)
    if not found:
        raise RuntimeError(f"rigctl --version said {done.stdout!r}")
    return int(found.group(1)), int(found.group(2))


# What rigctl prints for the FT-817's transmit meters, by Hamlib version, with the radio's
# defaults (power 6, ALC 2 in the first byte; SWR 1, modulation 4 in the second).
#   4.6 (Debian 13) reads SWR and ALC where the radio puts them, on its new scales: SWR 1 is 1.4,
#       ALC 2 is 40.
#   4.5 (Debian 12) reads SWR from the first byte's low nibble (the radio's ALC, 2: 13.333336)
#       and ALC from the second's (modulation, 4: 80 on its scale of 20 a step).
TX_METERS = {(4, 5): ("13.333336", "80.000000"), (4, 6): ("1.4", "40")}


def rigctl_session(model, passband, version):
    """About thirty set and read commands, each with the output rigctl must print for it."""
    steps = [
        (["F", "145725000"], []), (["f"], ["145725000"]),
        (["F", "7074000"], []), (["f"], ["7074000"]),
        (["F", "432100000"], []), (["f"], ["432100000"]),
        (["F", "50313000"], []), (["f"], ["50313000"]),
        (["M", "USB", "0"], []), (["m"], ["USB", passband]),
        (["M", "LSB", "0"], []), (["m"], ["LSB", passband]),
        (["M", "CW", "0"], []), (["m"], ["CW", passband]),
        (["M", "FM", "0"], []), (["m"], ["FM", passband]),
        (["M", "PKTUSB", "0"], []), (["m"], ["PKTUSB", passband]),
        (["V", "VFOB"], []), (["v"], ["VFOB"]),
        (["F", "14074000"], []), (["f"], ["14074000"]),
        (["M", "USB", "0"], []),
        (["V", "VFOA"], []), (["v"], ["VFOA"]), (["f"], ["50313000"]), (["m"], ["PKTUSB", passband]),
        (["S", "1", "VFOB"], []), (["s"], ["1", "VFOB"]),
        (["U", "LOCK", "1"], []), (["U", "LOCK", "0"], []),
        (["T", "1"], []), (["t"], ["1"]), (["s"], ["1", "VFOB"]),
        (["l", "STRENGTH"], ["-24"]),
    ]
    if model == "817":
        # Transmit meters while transmitting, as this Hamlib reads them (TX_METERS).
        swr, alc = TX_METERS[min(max(version, (4, 5)), (4, 6))]
        steps += [(["l", "SWR"], [swr]), (["l", "ALC"], [alc])]
    steps += [
        (["T", "0"], []), (["t"], ["0"]),
        (["S", "0", "VFOA"], []), (["s"], ["0", "VFOA"]),
    ]
    return steps


def numbers_close(got, want):
    try:
        return abs(float(got) - float(want)) < 0.01
    except ValueError:
        return got == want


def case_rigctl(rig_path, model, hamlib_model, passband):
    version = hamlib_version()
    rig = Rig(rig_path, model)
    try:
        steps = rigctl_session(model, passband, version)
        args = ["rigctl", "-m", hamlib_model, "-r", rig.port, "-s", "4800", "-vvvvv"]
        for command, _ in steps:
            args += command
        done, seconds = run(args)
        # At this verbosity rigctl also names the model it opened on standard output.
        out = " ".join(l for l in done.stdout.splitlines() if not l.startswith("Opened rig")).split()
        want = [w for _, expected in steps for w in expected]
        print(f"rigctl -m {hamlib_model}: {len(steps)} commands in {seconds:.1f} s", flush=True)
        check(done.returncode == 0, f"rigctl ended with {done.returncode}")
        check(len(out) == len(want) and all(numbers_close(g, w) for g, w in zip(out, want)),
              f"rigctl printed {out}, expected {want}")
        for marker in ("Timed out", "Protocol error", "Command rejected", "error ="):
            hits = [l for l in done.stderr.splitlines() if marker in l]
            check(not hits, f"rigctl reported {marker!r}: {hits[:3]}")
        # The radio answers before it prints, so its last lines may still be on their way.
        ended = lambda: rig.state().get("a_hz") == "50313000" and \
            rig.state().get("b_hz") == "14074000"
        if not wait_until("the radio to end with VFO A on 50.313 MHz, VFO B on 14.074 MHz",
                          ended, seconds=5):
            print(f"the radio ended in {rig.state()}", flush=True)
        check(not trouble(rig.snapshot()), f"the radio logged trouble: {trouble(rig.snapshot())}")

        # Outside the bands: the radio refuses it (F0 for its acknowledgement) and warns, and the
        # frequency stays. Hamlib 4.5 (Debian 12) says so ("Command rejected by the rig", with
        # its trace on either stream); 4.6 (Debian 13) no longer reports a refused set, so there
        # the read-back and the radio's warning are what show the refusal.
        done, _ = run(["rigctl", "-m", hamlib_model, "-r", rig.port, "-s", "4800",
                       "F", "600000000", "f"])
        said = done.stdout + done.stderr
        if version < (4, 6):
            check("Command rejected by the rig" in said, f"600 MHz not refused: {said!r}")
        check(done.stdout.split()[-1:] == ["50313000"], f"600 MHz read back as {done.stdout!r}")
        wait_until("a warning naming the bands",
                   lambda: any("outside the radio's bands" in l for l in rig.snapshot()),
                   seconds=5)
    finally:
        rig.stop()


# --- rigctld ----------------------------------------------------------------------------------

def case_rigctld(rig_path):
    version = hamlib_version()
    rig = Rig(rig_path, "857")
    port = free_port()
    # Its trace goes to a file, read at the end for time-outs and protocol errors.
    trace = tempfile.TemporaryFile(mode="w+", errors="replace")
    daemon = subprocess.Popen(["rigctld", "-m", "1022", "-r", rig.port, "-s", "4800",
                               "-T", "127.0.0.1", "-t", str(port), "-vvvvv"],
                              stdout=subprocess.DEVNULL, stderr=trace)
    try:
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", port), 0.5).close()
                break
            except OSError:
                time.sleep(0.1)
        address = f"127.0.0.1:{port}"
        # Two connections one after the other, as programs come and go.
        for freq, mode in (("145725000", "FM"), ("7074000", "USB")):
            done, seconds = run(["rigctl", "-m", "2", "-r", address,
                                 "F", freq, "f", "M", mode, "0", "m", "v", "s",
                                 "T", "1", "t", "T", "0", "t", "l", "STRENGTH"])
            lines = done.stdout.splitlines()
            # Hamlib 4.6 (Debian 13): rigctld first sends its version, which rigctl prints
            # ("rigctld: Hamlib 4.6.2 ..."); 4.5 (Debian 12) sends none.
            if version >= (4, 6):
                check(lines[:1] and lines[0].startswith("rigctld: Hamlib "),
                      f"no version line from rigctld: {lines[:1]}")
                lines = lines[1:]
            out = " ".join(lines).split()
            print(f"rigctl -m 2 through rigctld: {seconds:.1f} s, {out}", flush=True)
            check(done.returncode == 0 and not done.stderr.strip(),
                  f"rigctl -m 2 failed: {done.returncode} {done.stderr!r}")
            # With split off, the split VFO is "VFOA" in Hamlib 4.5 and "None" in 4.6.
            tx_vfo = "None" if version >= (4, 6) else "VFOA"
            check(out == [freq, mode, "0", "VFOA", "0", tx_vfo, "1", "0", "-24"],
                  f"rigctl -m 2 printed {out}")
        check(not trouble(rig.snapshot()), f"the radio logged trouble: {trouble(rig.snapshot())}")
    finally:
        stop(daemon)
        rig.stop()
    trace.seek(0)
    lines = trace.read().splitlines()
    trace.close()
    for marker in ("Timed out", "Protocol error", "Command rejected"):
        hits = [l for l in lines if marker in l]
        check(not hits, f"rigctld reported {marker!r}: {hits[:3]}")


# --- flrig ------------------------------------------------------------------------------------

PREFS_HEAD = "; FLTK preferences file format 1.0\n; vendor: w1hkj.com\n; application: {}\n\n[.]\n\n"


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-nolisten", "tcp",
                             "-screen", "0", "1024x768x24"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    if not display:
        raise RuntimeError("Xvfb gave no display")
    return xvfb, ":" + display


def wait_until(what, predicate, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    check(False, f"gave up waiting for {what}")
    return False


# flrig's name for each radio and the modes it offers for it.
FLRIG_RIGS = {
    "857": ("FT-857D", ("USB", "LSB", "CW", "CW-R", "AM", "FM", "FM-N", "DIG", "PKT", "USB")),
    "817": ("FT-817", ("USB", "LSB", "CW", "CW-R", "AM", "FM", "DIG", "PKT", "USB")),
}


def case_flrig(rig_path, model):
    xcvr, modes_to_try = FLRIG_RIGS[model]
    rig = Rig(rig_path, model)
    xvfb, display = start_xvfb()
    home = tempfile.TemporaryDirectory(prefix="tessaly-flrig-")
    config = os.path.join(home.name, "flrig-config")
    os.makedirs(config)
    port = free_port()
    with open(os.path.join(config, "flrig.prefs"), "w") as f:
        f.write(PREFS_HEAD.format("flrig") + f"xcvr_name:{xcvr}\n")
    with open(os.path.join(config, xcvr + ".prefs"), "w") as f:
        # One file for flrig 1.4.7 (Debian 12) and 2.0 (Debian 13). The rate is the index in
        # flrig's list of rates (0 is 300, 4 is 4800, 5 is 9600, 7 is 38400): 1.4.7 reads it and
        # the stop bits as comm_*, 2.0 as serial_* (its stop bits only beside its rate; without
        # them it runs the line at 300 baud). 2.0 ignores the whole file without a version.
        f.write(PREFS_HEAD.format(xcvr) +
                f"version:1.4.7\nxcvr_serial_port:{rig.port}\ncomm_baudrate:4\n"
                f"comm_stopbits:2\nserial_baudrate:4\nserial_stopbits:2\n"
                f"ptt_via_cat:1\nxmlport:{port}\n")
    env = dict(os.environ, DISPLAY=display, HOME=home.name)
    flrig = subprocess.Popen(["flrig", "--config-dir", config + "/"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        server = xmlrpc.client.ServerProxy(f"http://127.0.0.1:{port}")

        def answering():
            try:
                return server.rig.get_xcvr() == xcvr
            except (OSError, xmlrpc.client.Error):
                return False
        if not wait_until("flrig's XML-RPC server", answering, 30):
            return
        # Let flrig finish reading the radio at start.
        wait_until("flrig's first polls", lambda: any(" E7  " in l for l in rig.snapshot()))

        server.rig.set_frequency(145725000.0)
        wait_until("145.725 MHz on the radio", lambda: rig.state().get("a_hz") == "145725000")
        wait_until("flrig reading 145.725 MHz", lambda: server.rig.get_vfo() == "145725000")

        modes = server.rig.get_modes()
        check(all(m in modes for m in modes_to_try), f"flrig offers {modes}")
        for mode in modes_to_try:
            server.rig.set_mode(mode)
            wait_until(f"{mode} on the radio", lambda: rig.state().get("a_mode") == mode)
            wait_until(f"flrig reading {mode}", lambda: server.rig.get_mode() == mode)

        # Split, read while transmitting: from the transmitter status byte.
        server.rig.set_split(1)
        wait_until("split on the radio", lambda: rig.state().get("split") == "on")
        server.rig.set_ptt(1)
        wait_until("transmitting", lambda: rig.state().get("ptt") == "on")
        seen = len(rig.snapshot())
        check(server.rig.get_split() == 1, "flrig reads split off while transmitting")
        wait_until("a transmitter status read", lambda: any(
            " F7  " in l and "split on" in l for l in rig.snapshot()[seen:]))
        if model == "817":
            # flrig reads the FT-817's power (and SWR, ALC) from the transmit meters.
            wait_until("a transmit meter read", lambda: any(
                " BD  " in l and "power 6" in l for l in rig.snapshot()[seen:]))
            # Asked for the power, flrig reads the meters afresh: power from the first byte's
            # high nibble, SWR from the second's (FT817.cxx, 1.4.7 and 2.0), on its own scales:
            # the radio's power 6 is 33, its SWR 1 is 4 (the modulation there, 4, would be 25).
            power, swr = str(server.rig.get_pwrmeter()), str(server.rig.get_swrmeter())
            check((power, swr) == ("33", "4"), f"flrig read power {power}, SWR {swr}")
        server.rig.set_ptt(0)
        wait_until("receiving", lambda: rig.state().get("ptt") == "off")
        server.rig.set_split(0)
        wait_until("split off on the radio", lambda: rig.state().get("split") == "off")
        wait_until("flrig reading split off", lambda: server.rig.get_split() == 0)

        # Idle polling: a few seconds of it, each poll answered, nothing warned.
        seen = len(rig.snapshot())
        time.sleep(5)
        idle = rig.snapshot()[seen:]
        polls = [l for l in idle if " 03  " in l or " E7  " in l]
        print(f"flrig: {len(polls)} polls in 5 s of idling", flush=True)
        check(len(polls) >= 5, f"flrig polled {len(polls)} times in 5 s")
        check(not trouble(idle), f"the radio logged trouble while flrig idled: {trouble(idle)}")
        # flrig does not read the acknowledgements of its set commands; it pauses 20 to 100 ms
        # instead. On a loaded machine the radio may then read two of its frames at once, which
        # it cannot tell from frames sent back to back: that warning alone is borne there.
        others = trouble(rig.snapshot(), allowed=("before the radio had answered it",))
        check(not others, f"the radio logged trouble: {others}")
    finally:
        stop(flrig)
        xvfb.terminate()
        xvfb.wait(5)
        rig.stop()
        home.cleanup()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    rig_path, case = sys.argv[1], sys.argv[2]
    # The programs a case runs come from other packages. Without one the case is skipped (77),
    # saying which; where every peer is required (TESSALY_REQUIRE_PEERS=1) that is a failure.
    needs = {"rigctl": ["rigctl"], "rigctld": ["rigctld", "rigctl"], "flrig": ["flrig", "Xvfb"]}
    missing = [p for p in needs[case.split("-")[0]] if shutil.which(p) is None]
    if missing:
        print("missing: " + ", ".join(missing) + " (bash scripts/deps.sh test installs them)")
        return 1 if os.environ.get("TESSALY_REQUIRE_PEERS") == "1" else 77
    cases = {
        "rigctl-857": lambda: case_rigctl(rig_path, "857", "1022", "0"),
        "rigctl-817": lambda: case_rigctl(rig_path, "817", "1020", "2200"),
        "rigctld": lambda: case_rigctld(rig_path),
        "flrig-857": lambda: case_flrig(rig_path, "857"),
        "flrig-817": lambda: case_flrig(rig_path, "817"),
    }
    cases[case]()
    print("FAILED" if FAILURES else "passed", flush=True)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
