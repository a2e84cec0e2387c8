// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cat/commands.h"

namespace cat {

// A channel as the radio takes it over CAT: a mode, a frequency and, in FM, the repeater's shift,
// offset and tone. What cannot be said in these terms (cross tone, odd split, a tone the radio
// does not have) is refused before it gets here.

// P1 of the repeater shift command (opcode 09).
enum class RepeaterShift : std::uint8_t { Simplex = 0x89, Plus = 0x49, Minus = 0x09 };

// P1 of the CTCSS/DCS mode command (opcode 0A): encoder only (Tone), encoder and decoder
// (tone squelch, TSQL), DCS encoder and decoder, or off.
enum class ToneMode : std::uint8_t { Off = 0x8A, Tone = 0x4A, ToneSquelch = 0x2A, Dcs = 0x0A };

// The 50 CTCSS tones the radios have, in tenths of a hertz (the FT-817 and FT-857 manuals' tone
// charts; Hamlib's common_ctcss_list).
inline constexpr std::array<std::uint16_t, 50> kCtcssTones{{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
}};

// The 104 DCS codes the radios have, as their three digits read in decimal (023 is 23).
inline constexpr std::array<std::uint16_t, 104> kDcsCodes{{
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
    225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
    325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
    452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
}};

bool is_ctcss_tone(std::uint16_t tenths_hz);
bool is_dcs_code(std::uint16_t code);

// The repeater frames belong to FM (wide or narrow): the radio keeps shift and tone per mode
// and uses them only there.
bool takes_repeater_settings(std::uint8_t mode);

struct ChannelSettings {
    std::uint8_t mode = kModeFm;  // P1 of set mode, a settable mode of the chart
    std::uint32_t steps_10hz = 0;
    // FM only; the rest is not sent in another mode.
    RepeaterShift shift = RepeaterShift::Simplex;
    std::uint32_t offset_steps_10hz = 0;  // sent with a shift other than simplex
    ToneMode tone_mode = ToneMode::Off;
    std::uint16_t ctcss_tenths_hz = 0;  // with Tone and ToneSquelch: one of kCtcssTones
    std::uint16_t dcs_code = 0;         // with Dcs: one of kDcsCodes

    bool operator==(const ChannelSettings&) const = default;
};

// What each frame of a channel sets, in the order they go.
enum class ChannelStep { Mode, Frequency, Shift, Offset, ToneMode, CtcssTone, DcsCode };

struct ChannelFrame {
    ChannelStep step;
    Frame frame;
};

// The frames that recall `channel`, in the radio's order: mode, frequency, and in FM the
// repeater shift, the offset (only with a shift), the tone mode, and the CTCSS tone or DCS code
// (only when the tone mode uses one). The tone and the code go as the same value for sending and
// receiving, since the radios keep one of each.
std::vector<ChannelFrame> channel_frames(const ChannelSettings& channel);

}  // namespace cat
