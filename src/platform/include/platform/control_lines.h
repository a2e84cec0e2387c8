// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The modem control signals a line holds while it is open: DTR and RTS. Both are off unless
// asked for: interfaces that key the transmitter from DTR or RTS (a Digirig, many home-made
// cables) need them off; older RS-232 level converters that draw their power from them need
// one or both on.
struct ControlLines {
    bool dtr = false;
    bool rts = false;
};

// What every line opened from now on asks for, locally and at the far end of rfc2217://. Set
// once at start (tessaly --dtr on), before the first line opens.
void setControlLines(ControlLines lines);
ControlLines controlLines();

}  // namespace platform
