// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace cat {

// --- The CAT line ------------------------------------------------------------------------------

// How a byte is framed on the radio's CAT line. The rate is the one set in the radio's menu,
// which the operator gives; the framing is fixed.
enum class Parity { None, Odd, Even };

struct LineSettings {
    int data_bits;
    Parity parity;
    int stop_bits;
    // RTS/CTS or XON/XOFF: the radio knows neither.
    bool handshake;
};

// Both models' line: 8 data bits, no parity, 2 stop bits, no handshake. The serial port of each
// system and a serial server's far port (RFC 2217) are set to this.
inline constexpr LineSettings kCatLine{8, Parity::None, 2, false};

// Bit times one byte takes on the line: its start bit, data bits, parity bit and stop bits.
inline constexpr int kBitsPerByte =
    1 + kCatLine.data_bits + (kCatLine.parity == Parity::None ? 0 : 1) + kCatLine.stop_bits;
static_assert(kBitsPerByte == 11);

// The most one frame's write may hold the panel, on every kind of line; a frame that does not go
// out within it is given up whole.
inline constexpr std::chrono::milliseconds kWriteTimeout{500};

// The modem control signals a line holds while it is open: DTR and RTS. Both are off unless
// asked for: interfaces that key the transmitter from DTR or RTS (a Digirig, many home-made
// cables) need them off; older RS-232 level converters that draw their power from them need
// one or both on.
struct ControlLines {
    bool dtr = false;
    bool rts = false;
};

}  // namespace cat
