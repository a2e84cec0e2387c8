// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Set button's road without the window: typed text and unit to the frame, or why not.
#include "cat/frequency_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cat::Frame;
using cat::FrequencyUnit;
using Status = cat::TypedFrequency::Status;

// Follows typed text and its unit to either a set-frequency frame or the reason there is none. The
// table covers the outcomes Ok, OutOfRange and NotANumber, and a last test walks the published
// limits so that they agree with what the conversion accepts.
struct TypedCase {
    const char* text;
    FrequencyUnit unit;
    Status status;
    Frame frame;  // all zero unless Ok
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << (c.unit == FrequencyUnit::kHz ? "kHz" : "Hz");
}

// Shares its name with the result type in cat, so the test body has to write cat::TypedFrequency
// to mean the latter.
class TypedFrequency : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedFrequency, GivesTheFrameOrTheReason) {
    const TypedCase& c = GetParam();
    const cat::TypedFrequency got = cat::typed_frequency_frame(c.text, c.unit);
    EXPECT_EQ(got.status, c.status);
    // Compared for refusals too: a refused entry must leave the frame all zero, not half filled.
    EXPECT_EQ(got.frame, c.frame);
}

constexpr FrequencyUnit kHz = FrequencyUnit::kHz;
constexpr FrequencyUnit Hz = FrequencyUnit::Hz;

// Blanks around the number and a plus sign are accepted, a decimal point or a unit in the text is
// not. 2147483648 is one more than a 32-bit signed integer holds, yet counts as OutOfRange because
// it is still a number. In Hz, -9 is cut to 0 steps and goes, while -10 is -1 step and does not.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedFrequency,
    ::testing::Values(TypedCase{"145725", kHz, Status::Ok, {0x14, 0x57, 0x25, 0x00, 0x01}},
                      TypedCase{" +7050\t", kHz, Status::Ok, {0x00, 0x70, 0x50, 0x00, 0x01}},
                      TypedCase{"999999", kHz, Status::Ok, {0x99, 0x99, 0x99, 0x00, 0x01}},
                      TypedCase{"1000000", kHz, Status::OutOfRange, {}},
                      TypedCase{"-1", kHz, Status::OutOfRange, {}},
                      TypedCase{"0", kHz, Status::Ok, {0x00, 0x00, 0x00, 0x00, 0x01}},
                      TypedCase{"999999999", Hz, Status::Ok, {0x99, 0x99, 0x99, 0x99, 0x01}},
                      TypedCase{"1000000000", Hz, Status::OutOfRange, {}},
                      TypedCase{"-9", Hz, Status::Ok, {0x00, 0x00, 0x00, 0x00, 0x01}},
                      TypedCase{"-10", Hz, Status::OutOfRange, {}},
                      TypedCase{"2147483648", Hz, Status::OutOfRange, {}},
                      TypedCase{"", kHz, Status::NotANumber, {}},
                      TypedCase{"145.725", kHz, Status::NotANumber, {}},
                      TypedCase{"145725kHz", Hz, Status::NotANumber, {}}));

// The named limits are the edges of the road: the highest value goes, the next one does not.
TEST(TypedFrequencyLimits, AreTheEdgesOfWhatGoes) {
    // The highest value depends on the unit: by the table above, 999999 in kHz and 999999999 in
    // Hz. Adding one to either still fits in 32 bits, so the sum below cannot overflow.
    for (FrequencyUnit unit : {kHz, Hz}) {
        const std::int32_t highest = cat::highest_typed_frequency(unit);
        EXPECT_TRUE(cat::typed_frequency_frame(std::to_string(highest), unit).ok()) << highest;
        // One lowest value serves both units, so it has to be accepted in each.
        EXPECT_TRUE(
            cat::typed_frequency_frame(std::to_string(cat::kLowestTypedFrequency), unit).ok());
        EXPECT_EQ(cat::typed_frequency_frame(std::to_string(highest + 1), unit).status,
                  Status::OutOfRange)
            << highest + 1;
    }
}

}  // namespace
