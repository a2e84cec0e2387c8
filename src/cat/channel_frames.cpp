// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/channel_frames.h"

#include <algorithm>

#include "cat/bcd.h"

namespace cat {
namespace {

// Turns a channel's settings into the CAT frames that recall it, and tells whether a tone, code or
// mode suits them. Mode and frequency come first in the list; the repeater frames follow only if
// takes_repeater_settings accepts the mode. channel_frames does not look tones or codes up, so a
// caller checks them beforehand with the two lookups. Those search by halves, hence this
// compile-time check, which refuses duplicates too.
constexpr bool rising(const auto& values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i - 1] >= values[i]) return false;
    }
    return true;
}
static_assert(rising(kCtcssTones) && rising(kDcsCodes), "sorted, for the binary search");

Frame opcodeFrame(Op op, std::uint8_t p1 = 0) { return {p1, 0x00, 0x00, 0x00, op_info(op).opcode}; }

// The same four-digit value for sending (P1 P2) and for receiving (P3 P4).
Frame pairFrame(Op op, std::uint16_t value) {
    Frame frame = opcodeFrame(op);
    // Four digits fill two bytes, so 88.5 Hz, held as 885, gives 08 85 08 85 before the opcode.
    to_bcd_be(frame.data(), value, 4);
    to_bcd_be(frame.data() + 2, value, 4);
    return frame;
}

}  // namespace

bool is_ctcss_tone(std::uint16_t tenths_hz) {
    return std::binary_search(kCtcssTones.begin(), kCtcssTones.end(), tenths_hz);
}

bool is_dcs_code(std::uint16_t code) {
    return std::binary_search(kDcsCodes.begin(), kDcsCodes.end(), code);
}

bool takes_repeater_settings(std::uint8_t mode) {
    // Clearing the narrow bit makes wide and narrow FM compare equal; the cast brings the
    // complement, an int after promotion, back to a byte.
    return (mode & static_cast<std::uint8_t>(~kNarrowBit)) == kModeFm;
}

std::vector<ChannelFrame> channel_frames(const ChannelSettings& channel) {
    std::vector<ChannelFrame> frames{
        {ChannelStep::Mode, opcodeFrame(Op::SetMode, channel.mode)},
        {ChannelStep::Frequency, set_frequency_frame(channel.steps_10hz)},
    };
    if (!takes_repeater_settings(channel.mode)) return frames;
    frames.push_back({ChannelStep::Shift,
                      opcodeFrame(Op::RepeaterShift, static_cast<std::uint8_t>(channel.shift))});
    if (channel.shift != RepeaterShift::Simplex) {
        Frame offset = opcodeFrame(Op::RepeaterOffset);
        // Eight digits fill the four bytes before the opcode: 600 kHz is 60000 steps and goes as
        // 00 06 00 00.
        to_bcd_be(offset.data(), channel.offset_steps_10hz, 8);
        frames.push_back({ChannelStep::Offset, offset});
    }
    frames.push_back({ChannelStep::ToneMode,
                      opcodeFrame(Op::ToneMode, static_cast<std::uint8_t>(channel.tone_mode))});
    switch (channel.tone_mode) {
        case ToneMode::Tone:
        case ToneMode::ToneSquelch:
            frames.push_back(
                {ChannelStep::CtcssTone, pairFrame(Op::CtcssTone, channel.ctcss_tenths_hz)});
            break;
        case ToneMode::Dcs:
            frames.push_back({ChannelStep::DcsCode, pairFrame(Op::DcsCode, channel.dcs_code)});
            break;
        case ToneMode::Off:
            break;
    }
    return frames;
}

}  // namespace cat
