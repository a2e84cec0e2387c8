// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A channel's frames as literal bytes, in the order they go: mode, frequency, and in FM the
// repeater shift, offset, tone mode and tone or code; the radios' tone and code charts.
#include "cat/channel_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cat::ChannelSettings;
using cat::ChannelStep;
using cat::RepeaterShift;
using cat::ToneMode;
using Bytes = std::vector<std::uint8_t>;

// Holds the channel-to-frames conversion to a table of settings and the exact frames they must
// give. A row's settings reach the parameterised test through GetParam(), go through
// cat::channel_frames(), and come back as pairs of step and bytes that are compared with the row's
// own list. Expected bytes are written out by hand, so no encoder is shared with the code under
// test. A separate test probes the tone and code charts with values on them and just off them.
struct FramesCase {
    const char* name;
    ChannelSettings channel;
    std::vector<std::pair<ChannelStep, Bytes>> frames;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of FramesCase; a
// failure then prints the case's name, not a dump of the struct.
void PrintTo(const FramesCase& c, std::ostream* os) { *os << c.name; }

class ChannelFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(ChannelFrames, AreTheseBytesInThisOrder) {
    // The step stays beside its bytes, so a right frame under the wrong label fails too.
    std::vector<std::pair<ChannelStep, Bytes>> got;
    for (const cat::ChannelFrame& f : cat::channel_frames(GetParam().channel)) {
        got.emplace_back(f.step, Bytes(f.frame.begin(), f.frame.end()));
    }
    // Whole lists are compared: a missing, extra or swapped frame fails as surely as a wrong byte.
    EXPECT_EQ(got, GetParam().frames);
}

// Frequency and offset count 10 Hz steps, the tone counts tenths of a hertz, and the DCS code is
// the decimal number with the code's digits. The braces fill ChannelSettings by position, so the
// order here must follow its members.
ChannelSettings settings(std::uint8_t mode, std::uint32_t steps,
                         RepeaterShift shift = RepeaterShift::Simplex, std::uint32_t offset = 0,
                         ToneMode tone_mode = ToneMode::Off, std::uint16_t tone = 0,
                         std::uint16_t dcs = 0) {
    return {mode, steps, shift, offset, tone_mode, tone, dcs};
}

// The last byte is the opcode; numbers go before it as packed decimal digits. 14'566'250 steps
// (145.6625 MHz) become 14 56 62 50, an offset of 60'000 steps (600 kHz) becomes 00 06 00 00, and
// tone 1188 goes twice as 11 88 11 88. Simplex rows expect no Offset frame, and tone off expects
// no tone or code frame.
INSTANTIATE_TEST_SUITE_P(
    Table, ChannelFrames,
    ::testing::Values(
        FramesCase{"UsbSendsModeAndFrequencyOnly",
                   settings(0x01, 1'407'400),
                   {{ChannelStep::Mode, {0x01, 0x00, 0x00, 0x00, 0x07}},
                    {ChannelStep::Frequency, {0x01, 0x40, 0x74, 0x00, 0x01}}}},
        // Shift and tone left in the settings are not sent outside FM.
        FramesCase{"AmIgnoresARepeaterItDoesNotUse",
                   settings(0x04, 12'750'000, RepeaterShift::Plus, 60'000, ToneMode::Tone, 885),
                   {{ChannelStep::Mode, {0x04, 0x00, 0x00, 0x00, 0x07}},
                    {ChannelStep::Frequency, {0x12, 0x75, 0x00, 0x00, 0x01}}}},
        FramesCase{"FmSimplexSendsSimplexAndToneOff",
                   settings(0x08, 14'550'000),
                   {{ChannelStep::Mode, {0x08, 0x00, 0x00, 0x00, 0x07}},
                    {ChannelStep::Frequency, {0x14, 0x55, 0x00, 0x00, 0x01}},
                    {ChannelStep::Shift, {0x89, 0x00, 0x00, 0x00, 0x09}},
                    {ChannelStep::ToneMode, {0x8A, 0x00, 0x00, 0x00, 0x0A}}}},
        FramesCase{"MinusRepeaterWithTone",
                   settings(0x08, 14'566'250, RepeaterShift::Minus, 60'000, ToneMode::Tone, 1188),
                   {{ChannelStep::Mode, {0x08, 0x00, 0x00, 0x00, 0x07}},
                    {ChannelStep::Frequency, {0x14, 0x56, 0x62, 0x50, 0x01}},
                    {ChannelStep::Shift, {0x09, 0x00, 0x00, 0x00, 0x09}},
                    {ChannelStep::Offset, {0x00, 0x06, 0x00, 0x00, 0xF9}},
                    {ChannelStep::ToneMode, {0x4A, 0x00, 0x00, 0x00, 0x0A}},
                    {ChannelStep::CtcssTone, {0x11, 0x88, 0x11, 0x88, 0x0B}}}},
        FramesCase{
            "PlusRepeaterWithToneSquelchOn70cm",
            settings(0x08, 43'905'000, RepeaterShift::Plus, 760'000, ToneMode::ToneSquelch, 670),
            {{ChannelStep::Mode, {0x08, 0x00, 0x00, 0x00, 0x07}},
             {ChannelStep::Frequency, {0x43, 0x90, 0x50, 0x00, 0x01}},
             {ChannelStep::Shift, {0x49, 0x00, 0x00, 0x00, 0x09}},
             {ChannelStep::Offset, {0x00, 0x76, 0x00, 0x00, 0xF9}},
             {ChannelStep::ToneMode, {0x2A, 0x00, 0x00, 0x00, 0x0A}},
             {ChannelStep::CtcssTone, {0x06, 0x70, 0x06, 0x70, 0x0B}}}},
        FramesCase{"NarrowFmWithDcs",
                   settings(0x88, 14'600'000, RepeaterShift::Simplex, 0, ToneMode::Dcs, 0, 23),
                   {{ChannelStep::Mode, {0x88, 0x00, 0x00, 0x00, 0x07}},
                    {ChannelStep::Frequency, {0x14, 0x60, 0x00, 0x00, 0x01}},
                    {ChannelStep::Shift, {0x89, 0x00, 0x00, 0x00, 0x09}},
                    {ChannelStep::ToneMode, {0x0A, 0x00, 0x00, 0x00, 0x0A}},
                    {ChannelStep::DcsCode, {0x00, 0x23, 0x00, 0x23, 0x0C}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToneCharts, HoldTheRadiosFiftyTonesAndHundredAndFourCodes) {
    EXPECT_EQ(cat::kCtcssTones.size(), 50u);
    EXPECT_EQ(cat::kDcsCodes.size(), 104u);
    // 2542 is one tenth of a hertz above 2541, and 1001 one above 1000, so a lookup that took the
    // nearest tone would fail.
    for (std::uint16_t tone : {670, 885, 1000, 1188, 2503, 2541})
        EXPECT_TRUE(cat::is_ctcss_tone(tone)) << tone;
    // 69.4, 150.0 and 254.2 Hz are no tones of theirs.
    for (std::uint16_t tone : {0, 694, 1500, 2542, 1000 + 1})
        EXPECT_FALSE(cat::is_ctcss_tone(tone)) << tone;
    // Codes are written without their leading zero: 023 in C++ would be octal, which is 19.
    for (std::uint16_t code : {23, 754, 114, 365}) EXPECT_TRUE(cat::is_dcs_code(code)) << code;
    // 017 and 645 are codes other radios have.
    for (std::uint16_t code : {0, 17, 24, 645, 755}) EXPECT_FALSE(cat::is_dcs_code(code)) << code;
}

}  // namespace
