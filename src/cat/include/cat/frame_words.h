// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cat/commands.h"

namespace cat {

// Bytes as the trace and the tests show them: two upper-case hex digits each, one space between,
// "14 57 25 00 01"; empty for none.
std::string hex_bytes(const std::uint8_t* data, std::size_t size);

// What a frame asks the radio, in the chart's words: "set frequency 145.725 MHz", "set mode
// USB", "lock", "VFO A/B", "write EEPROM (FT-817 only)". Bytes that the radio would not read as
// a command say so: "opcode 42, which neither radio knows", "set mode with 05, which is no mode",
// "set frequency with digits that are not BCD", "4 bytes, not a 5-byte frame". Only the opcode
// and, for set mode and set frequency, the parameters are read; dummy bytes are ignored, as the
// radio ignores them.
std::string describe_frame(const std::uint8_t* data, std::size_t size);
inline std::string describe_frame(const Frame& frame) {
    return describe_frame(frame.data(), frame.size());
}

// A frequency in 10 Hz steps in MHz, with at least three decimals and no trailing zeros past
// them: 14572500 is "145.725 MHz", 1457250 "14.5725 MHz", 10000 "0.100 MHz".
std::string megahertz_text(std::uint32_t steps_10hz);

}  // namespace cat
