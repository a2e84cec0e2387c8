#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the tests' channel list with CHIRP's own CSV writer (chirp.drivers.generic_csv, from
Debian's chirp package), as File > Export to CSV does: chirp_list.py OUT.csv.

Exits 77 when CHIRP cannot be imported, so that a test without it skips. The rows, in order:
repeaters with a tone, tone squelch and DCS, simplex FM, the sideband, CW and AM channels, names
in several scripts, and rows the radios cannot take (wide FM, cross tone, D-STAR, a DCS code they
lack, odd split)."""
import sys

try:
    from chirp import chirp_common
    from chirp.drivers import generic_csv
except ImportError as e:
    print("chirp_list.py: CHIRP is missing (Debian: chirp): %s" % e, file=sys.stderr)
    sys.exit(77)

# name, MHz, duplex, offset MHz, tone mode, rtone, ctone, DCS code, mode, cross mode
ROWS = [
    ("Bristol RPT", 145.6625, "-", 0.6, "Tone", 118.8, 88.5, 23, "FM", None),
    ("GB3TSQL", 433.2000, "+", 1.6, "TSQL", 88.5, 67.0, 23, "FM", None),
    ("DCS Kanal", 145.6000, "", 0.6, "DTCS", 88.5, 88.5, 23, "NFM", None),
    ("S20 Simplex", 145.5000, "", 0.6, "", 88.5, 88.5, 23, "FM", None),
    ("40m FT8", 7.0740, "", 0.0, "", 88.5, 88.5, 23, "USB", None),
    ("80m SSB", 3.6500, "", 0.0, "", 88.5, 88.5, 23, "LSB", None),
    ("20m CW", 14.0600, "", 0.0, "", 88.5, 88.5, 23, "CW", None),
    ("Airband", 127.5000, "", 0.0, "", 88.5, 88.5, 23, "AM", None),
    ("Радио Москва", 145.7500, "", 0.6, "", 88.5, 88.5, 23, "FM", None),
    ("東京レピータ", 439.5000, "-", 5.0, "Tone", 88.5, 88.5, 23, "FM", None),
    ("Ελληνικό FM", 98.0000, "", 0.0, "", 88.5, 88.5, 23, "WFM", None),
    ("Cross", 145.7000, "-", 0.6, "Cross", 88.5, 100.0, 23, "FM", "Tone->Tone"),
    ("D-STAR", 145.3750, "", 0.6, "", 88.5, 88.5, 23, "DV", None),
    ("DCS 017", 145.5250, "", 0.6, "DTCS", 88.5, 88.5, 17, "FM", None),
    ("Odd split", 145.5500, "split", 144.55, "", 88.5, 88.5, 23, "FM", None),
]


def main():
    if len(sys.argv) != 2:
        print("usage: chirp_list.py OUT.csv", file=sys.stderr)
        return 2
    radio = generic_csv.CSVRadio(None)
    for number, (name, mhz, duplex, offset, tmode, rtone, ctone, dtcs, mode, cross) in enumerate(ROWS):
        memory = chirp_common.Memory()
        memory.number = number
        memory.name = name
        memory.freq = chirp_common.parse_freq("%.6f" % mhz)
        memory.duplex = duplex
        memory.offset = chirp_common.parse_freq("%.6f" % offset)
        memory.tmode = tmode
        memory.rtone = rtone
        memory.ctone = ctone
        memory.dtcs = dtcs
        memory.mode = mode
        if cross:
            memory.cross_mode = cross
        radio.set_memory(memory)
    radio.save(sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
