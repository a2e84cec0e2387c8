// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/frame_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Literal bytes, as they go on the line, against what the trace says of them.
TEST(FrameWords, SaysWhatEachFrameAsksTheRadio) {
    // The fifth byte picks the wording and the four before it are its data. For a frequency they
    // are eight decimal digits counting 10 Hz steps: 14 57 25 00 is 14'572'500 steps, or 145.725
    // MHz. Trailing zeros are dropped, but three decimals stay, hence 0.100 and 0.000 beside
    // 14.5725.
    const struct {
        // A vector and not a five-byte array, because the last rows are frames of the wrong
        // length, down to none.
        std::vector<std::uint8_t> bytes;
        // Two upper-case digits a byte with single spaces between, and an empty string for no
        // bytes.
        const char* hex;
        const char* words;
    } cases[] = {
        // The panel's frames.
        {{0x14, 0x57, 0x25, 0x00, 0x01}, "14 57 25 00 01", "set frequency 145.725 MHz"},
        {{0x01, 0x45, 0x72, 0x50, 0x01}, "01 45 72 50 01", "set frequency 14.5725 MHz"},
        {{0x00, 0x70, 0x74, 0x00, 0x01}, "00 70 74 00 01", "set frequency 7.074 MHz"},
        {{0x00, 0x01, 0x00, 0x00, 0x01}, "00 01 00 00 01", "set frequency 0.100 MHz"},
        {{0x99, 0x99, 0x99, 0x99, 0x01}, "99 99 99 99 01", "set frequency 999.99999 MHz"},
        {{0x00, 0x00, 0x00, 0x00, 0x01}, "00 00 00 00 01", "set frequency 0.000 MHz"},
        {{0x01, 0x00, 0x00, 0x00, 0x07}, "01 00 00 00 07", "set mode USB"},
        {{0x00, 0x00, 0x00, 0x00, 0x07}, "00 00 00 00 07", "set mode LSB"},
        {{0x08, 0x00, 0x00, 0x00, 0x07}, "08 00 00 00 07", "set mode FM"},
        {{0x0A, 0x00, 0x00, 0x00, 0x07}, "0A 00 00 00 07", "set mode DIG"},
        {{0x00, 0x00, 0x00, 0x00, 0x00}, "00 00 00 00 00", "lock"},
        {{0x00, 0x00, 0x00, 0x00, 0x80}, "00 00 00 00 80", "unlock"},
        {{0x00, 0x00, 0x00, 0x00, 0x81}, "00 00 00 00 81", "VFO A/B"},
        {{0x00, 0x00, 0x00, 0x00, 0x02}, "00 00 00 00 02", "split on"},
        {{0x00, 0x00, 0x00, 0x00, 0x82}, "00 00 00 00 82", "split off"},
        // Rows of the chart the panel never sends; dummy bytes are not read.
        {{0x88, 0x00, 0x00, 0x00, 0x07}, "88 00 00 00 07", "set mode FM-N"},
        {{0x06, 0x00, 0x00, 0x00, 0x07},
         "06 00 00 00 07",
         "set mode WFM, which the radio is never set to"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x03}, "FF FF FF FF 03", "read frequency and mode"},
        {{0x00, 0x55, 0x00, 0x00, 0xBB}, "00 55 00 00 BB", "read EEPROM"},
        {{0x00, 0x55, 0x01, 0x02, 0xBC}, "00 55 01 02 BC", "write EEPROM (FT-817 only)"},
        {{0x00, 0x00, 0x00, 0x00, 0x0F}, "00 00 00 00 0F", "power on"},
        // What the radio would not read as a command.
        {{0x05, 0x00, 0x00, 0x00, 0x07}, "05 00 00 00 07", "set mode with 05, which is no mode"},
        {{0x1A, 0x57, 0x25, 0x00, 0x01},
         "1A 57 25 00 01",
         "set frequency with digits that are not BCD"},
        {{0x00, 0x00, 0x00, 0x00, 0x42}, "00 00 00 00 42", "opcode 42, which neither radio knows"},
        {{0x01, 0x00, 0x00, 0x07}, "01 00 00 07", "4 bytes, not a 5-byte frame"},
        {{0x07}, "07", "1 byte, not a 5-byte frame"},
        {{}, "", "0 bytes, not a 5-byte frame"},
    };
    // In the empty row data() may be a null pointer, so both functions must cope with one when the
    // size is 0.
    for (const auto& c : cases) {
        EXPECT_EQ(cat::hex_bytes(c.bytes.data(), c.bytes.size()), c.hex);
        // The rows have no names, so the hex text tells which one failed.
        EXPECT_EQ(cat::describe_frame(c.bytes.data(), c.bytes.size()), c.words) << c.hex;
    }
}

// The Set button's frame for what the operator typed reads back as that frequency.
TEST(FrameWords, TheSetFrequencyFrameReadsBackAsTheFrequencySet) {
    // The values run from zero to the highest allowed; 43'012'345 puts a digit other than zero in
    // the last place, where a lost 10 Hz step would show.
    for (const std::uint32_t steps :
         {0u, 10'000u, 707'400u, 14'572'500u, 43'012'345u, cat::kMaxFrequencySteps}) {
        // The expected text is built with megahertz_text() itself, so this proves only that the
        // two agree.
        EXPECT_EQ(cat::describe_frame(cat::set_frequency_frame(steps)),
                  "set frequency " + cat::megahertz_text(steps));
    }
    // A literal pins the format that the loop above takes on trust.
    EXPECT_EQ(cat::megahertz_text(43'012'345), "430.12345 MHz");
}

}  // namespace
