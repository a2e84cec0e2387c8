// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace e2e {

// Every button that sends a frame, with the frame the radio must get.
inline constexpr struct {
    const char* button;
    const char* bytes;
} kEveryPress[] = {
    {"btnRigModeFm", "08 00 00 00 07"},   {"btnRigModeCw", "02 00 00 00 07"},
    {"btnRigModeDig", "0A 00 00 00 07"},  {"btnRigModeLsb", "00 00 00 00 07"},
    {"btnRigModeUsb", "01 00 00 00 07"},  {"btnRigLock", "00 00 00 00 00"},
    {"btnRigUnlock", "00 00 00 00 80"},   {"btnRigSplitOn", "00 00 00 00 02"},
    {"btnRigSplitOff", "00 00 00 00 82"}, {"btnRigVfoAB", "00 00 00 00 81"},
    {"btnRigSetFreq", "14 57 25 00 01"},
};

}  // namespace e2e
