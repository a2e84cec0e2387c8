// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/chart.h"

#include <gtest/gtest.h>

#include "cat/commands.h"
#include "cat/radio.h"

namespace {

using cat::Op;

// Checks how a frame looks from the radio's side: which opcode it carries, how much the radio
// answers, and whether a mode or frequency is one it knows. Frames are five bytes with the opcode
// last, and a mode code travels in the first byte of opcode 0x07. The first test ties the panel's
// command table to the opcode chart; the others compare the lookups with tables written out by
// hand.
TEST(Chart, EveryPanelFrameIsARowTheRadioAcknowledges) {
    for (const auto& row : cat::kCommands) {
        cat::Frame frame = row.frame;
        const cat::RadioReading reading = cat::read_as_radio(frame);
        EXPECT_EQ(reading.kind, cat::RadioReading::Kind::PanelCommand) << row.name;
        EXPECT_EQ(reading.command, row.command) << row.name;
        // Asserted rather than expected, since the next lines read through the pointer.
        ASSERT_NE(reading.op, nullptr);
        EXPECT_TRUE(reading.op->acknowledged) << row.name;
        EXPECT_EQ(reading.op->answer_bytes, 0u) << row.name;
    }
}

TEST(Chart, ReadsAnswerTheirLengthsAndTheFt817OnlyOpcodesAreUnknownToTheFt857) {
    const struct {
        std::uint8_t opcode;
        std::size_t answer_bytes;
        // A row with false here must be unknown to the FT-857 and still known to the FT-817.
        bool on_857;
    } rows[] = {
        {0x03, 5, true},  {0xE7, 1, true},  {0xF7, 1, true}, {0xBB, 2, true},
        {0xBD, 2, false}, {0xBC, 0, false}, {0x8F, 0, true}, {0x0F, 0, true},
    };
    for (const auto& r : rows) {
        const cat::OpInfo* op = cat::find_opcode(r.opcode);
        ASSERT_NE(op, nullptr) << int{r.opcode};
        EXPECT_EQ(op->answer_bytes, r.answer_bytes) << op->name;
        const cat::Frame frame{0, 0, 0, 0, r.opcode};
        // Two truth values are compared, so this fixes only whether the opcode is known, not which
        // other kind the reading has.
        EXPECT_EQ(
            cat::read_as_radio(frame, cat::kFt857).kind == cat::RadioReading::Kind::UnknownOpcode,
            !r.on_857)
            << op->name;
        EXPECT_NE(cat::read_as_radio(frame, cat::kFt817).kind,
                  cat::RadioReading::Kind::UnknownOpcode)
            << op->name;
    }
    EXPECT_EQ(cat::find_opcode(0x42), nullptr);
    EXPECT_EQ(cat::find_opcode(0xBE), nullptr) << "the FT-817's factory reset is left out";
}

TEST(Chart, ModesIncludeTheNarrowOnesAndWideFmIsOnlyReported) {
    const struct {
        std::uint8_t code;
        const char* name;
        // Separates modes the panel can send from those only the radio knows. WFM has a name but
        // is no mode to set, so its frame reads as UnknownMode.
        cat::RadioReading::Kind kind;
    } modes[] = {
        {0x88, "FM-N", cat::RadioReading::Kind::RadioOnlyMode},
        {0x82, "CW-N", cat::RadioReading::Kind::RadioOnlyMode},
        {0x0C, "PKT", cat::RadioReading::Kind::RadioOnlyMode},
        {0x08, "FM", cat::RadioReading::Kind::PanelCommand},
        {0x06, "WFM", cat::RadioReading::Kind::UnknownMode},
    };
    for (const auto& m : modes) {
        EXPECT_EQ(cat::mode_name(m.code), m.name);
        EXPECT_EQ(cat::read_as_radio({m.code, 0, 0, 0, 0x07}).kind, m.kind) << m.name;
    }
    EXPECT_EQ(cat::mode_name(0x05), std::nullopt);
    // The same kind as for WFM above: only the missing name tells an undefined code from a mode
    // that is merely reported.
    EXPECT_EQ(cat::read_as_radio({0x05, 0, 0, 0, 0x07}).kind, cat::RadioReading::Kind::UnknownMode);
}

TEST(Chart, BandsIncludeTheirEdges) {
    const struct {
        // In steps of 10 Hz, so 14'572'500 is 145.725 MHz and 10'000 is the 0.1 MHz edge.
        std::uint32_t steps_10hz;
        const char* band;
    } cases[] = {
        {9'999, nullptr},
        {10'000, "0.1-56 MHz"},
        {5'600'000, "0.1-56 MHz"},
        {5'600'001, nullptr},
        {7'600'000, "76-108 MHz"},
        {11'000'000, nullptr},
        {14'572'500, "118-164 MHz"},
        {42'000'000, "420-470 MHz"},
        {47'000'001, nullptr},
    };
    for (const auto& c : cases) {
        const cat::Band* band = cat::find_band(c.steps_10hz);
        // Null stands for a frequency outside the bands; it needs its own branch because the other
        // one reads the band's name.
        if (c.band == nullptr) {
            EXPECT_EQ(band, nullptr) << c.steps_10hz;
        } else {
            ASSERT_NE(band, nullptr) << c.steps_10hz;
            EXPECT_EQ(band->name, c.band);
        }
    }
    EXPECT_EQ(cat::band_list(), "0.1-56 MHz, 76-108 MHz, 118-164 MHz, 420-470 MHz");
}

}  // namespace
