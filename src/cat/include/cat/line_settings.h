// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cat {

// The modem control signals a line holds while it is open: DTR and RTS. Both are off unless
// asked for: interfaces that key the transmitter from DTR or RTS (a Digirig, many home-made
// cables) need them off; older RS-232 level converters that draw their power from them need
// one or both on.
struct ControlLines {
    bool dtr = false;
    bool rts = false;
};

}  // namespace cat
