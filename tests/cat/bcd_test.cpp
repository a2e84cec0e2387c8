// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/bcd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Pins how numbers are packed as BCD, two digits to a byte with the most significant first, and
// how they are read back. The parameterised cases run the writer over a buffer with known contents
// and compare every byte, so they fix the digits written as well as the bits that must stay. The
// later tests feed the writer's output to the reader, then give the reader hand-made bytes and
// counts it must refuse.
struct BcdCase {
    std::uint32_t freq;
    // Counted in digits, not bytes. An odd count ends in the high nibble of its last byte and
    // leaves the low one: 450 in 3 digits over AB CD EF gives 45 0D EF. Digits that do not fit are
    // lost from the top: 1234567 in 5 digits is written as 34567.
    std::uint32_t bcd_len;
    std::vector<std::uint8_t> before;
    // Must be as long as the buffer before, since the two are compared whole. Bytes past the
    // digits are listed too, to show that they are kept.
    std::vector<std::uint8_t> after;
};

void PrintTo(const BcdCase& c, std::ostream* os) {
    *os << c.freq << " in " << c.bcd_len << " digits";
}

class BcdTest : public ::testing::TestWithParam<BcdCase> {};

TEST_P(BcdTest, WritesLowestDigitsMostSignificantFirst) {
    const BcdCase& c = GetParam();
    // One guard byte past the buffer catches a write beyond (bcd_len + 1) / 2 bytes.
    std::vector<std::uint8_t> buf = c.before;
    buf.push_back(0xA5);
    std::uint8_t* result = cat::to_bcd_be(buf.data(), c.freq, c.bcd_len);
    EXPECT_EQ(result, buf.data());
    EXPECT_EQ(buf.back(), 0xA5) << "wrote past the digits";
    // The guard byte goes before the comparison because the expected bytes do not include it.
    buf.pop_back();
    EXPECT_EQ(buf, c.after);
}

// Where the buffer before is all FF or all 00 the result must not depend on it; the cases with
// a particular buffer show what an odd length keeps.
INSTANTIATE_TEST_SUITE_P(
    Examples, BcdTest,
    ::testing::Values(BcdCase{14572500, 8, {0xFF, 0xFF, 0xFF, 0xFF}, {0x14, 0x57, 0x25, 0x00}},
                      BcdCase{705000, 8, {0x00, 0x00, 0x00, 0x00}, {0x00, 0x70, 0x50, 0x00}},
                      BcdCase{0, 8, {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00}},
                      BcdCase{123456789, 8, {0x00, 0x00, 0x00, 0x00}, {0x23, 0x45, 0x67, 0x89}},
                      BcdCase{100000000, 8, {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00}},
                      BcdCase{4294967295, 8, {0x00, 0x00, 0x00, 0x00}, {0x94, 0x96, 0x72, 0x95}},
                      BcdCase{4294967295, 10, {0, 0, 0, 0, 0}, {0x42, 0x94, 0x96, 0x72, 0x95}},
                      BcdCase{4294967295,
                              12,
                              {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                              {0x00, 0x42, 0x94, 0x96, 0x72, 0x95}},
                      BcdCase{450, 3, {0xAB, 0xCD, 0xEF}, {0x45, 0x0D, 0xEF}},
                      BcdCase{12345, 5, {0xFF, 0xFF, 0xFF, 0xFF}, {0x12, 0x34, 0x5F, 0xFF}},
                      BcdCase{1234567, 5, {0xFF, 0xFF, 0xFF, 0xFF}, {0x34, 0x56, 0x7F, 0xFF}},
                      BcdCase{7, 1, {0x3C}, {0x7C}}, BcdCase{98, 0, {0x3C}, {0x3C}},
                      BcdCase{5, 2, {0x11, 0x22}, {0x05, 0x22}}));

}  // namespace

namespace {

// Reading back: the same layout, counted in the same digits.
TEST(FromBcd, ReadsWhatToBcdWroteInTheSameUnits) {
    // Each value has to fit its digit count, or the round trip cannot hold: the writer would keep
    // only 234 of 1234 in 3 digits.
    const struct {
        std::uint32_t value;
        std::uint32_t bcd_len;
    } cases[] = {{14572500, 8}, {0, 8}, {99999999, 8}, {450, 3}, {12345, 5},
                 {7, 1},        {0, 0}, {5, 2},        {1234, 4}};
    for (const auto& c : cases) {
        // Four bytes hold the eight digits of the longest case; a longer one needs a larger
        // buffer. The FF filling is no digit, so a nibble the writer missed cannot pass for a
        // zero.
        std::uint8_t buf[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        cat::to_bcd_be(buf, c.value, c.bcd_len);
        EXPECT_EQ(cat::from_bcd_be(buf, c.bcd_len), c.value) << c.value << " in " << c.bcd_len;
    }
}

TEST(FromBcd, RefusesNibblesThatAreNoDigitsAndMoreThanEightDigits) {
    const std::uint8_t frame[] = {0x14, 0x57, 0x25, 0x00, 0x01};
    EXPECT_EQ(cat::from_bcd_be(frame, 8), 14572500u);
    // The nine nibbles are all valid digits, so it is the count alone that gets this refused.
    EXPECT_EQ(cat::from_bcd_be(frame, 9), std::nullopt);
    const std::uint8_t high[] = {0x1A, 0x00};
    EXPECT_EQ(cat::from_bcd_be(high, 4), std::nullopt);
    EXPECT_EQ(cat::from_bcd_be(high, 1), 1u) << "the low nibble of an odd count is not read";
    const std::uint8_t low[] = {0x0F};
    EXPECT_EQ(cat::from_bcd_be(low, 2), std::nullopt);
}

}  // namespace
