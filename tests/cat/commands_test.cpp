// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/commands.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

namespace {

using cat::Command;
using cat::Frame;
using cat::FrequencyUnit;

// Checks the panel's commands as bytes, from the fixed frames to the one that carries a frequency.
// Fixed frames are compared in both directions, command to frame and frame back to command. A
// frequency takes two steps: the value and its unit become a count of 10 Hz steps or are refused,
// and that count is then written as eight BCD digits before the opcode. The expected bytes are
// written out here rather than taken from the table, so a wrong row there shows up.
TEST(CommandTable, EveryFixedFrameIsTheRadiosBytes) {
    const struct {
        Command command;
        Frame frame;
    } expected[] = {
        {Command::Lock, {0x00, 0x00, 0x00, 0x00, 0x00}},
        {Command::SplitOn, {0x00, 0x00, 0x00, 0x00, 0x02}},
        {Command::ModeLsb, {0x00, 0x00, 0x00, 0x00, 0x07}},
        {Command::ModeUsb, {0x01, 0x00, 0x00, 0x00, 0x07}},
        {Command::ModeCw, {0x02, 0x00, 0x00, 0x00, 0x07}},
        {Command::ModeFm, {0x08, 0x00, 0x00, 0x00, 0x07}},
        {Command::ModeDig, {0x0A, 0x00, 0x00, 0x00, 0x07}},
        {Command::Unlock, {0x00, 0x00, 0x00, 0x00, 0x80}},
        {Command::ToggleVfo, {0x00, 0x00, 0x00, 0x00, 0x81}},
        {Command::SplitOff, {0x00, 0x00, 0x00, 0x00, 0x82}},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(cat::frame_for(e.command), e.frame) << cat::info(e.command).name;
        EXPECT_EQ(cat::decode(e.frame), e.command) << cat::info(e.command).name;
    }
}

TEST(CommandTable, InfoFindsEachCommandsOwnRowAndFramesAreDistinct) {
    // A set drops duplicates, so its size matches the table's only when no two commands share a
    // frame. Decoding depends on that: a shared frame could not be traced back to one command.
    std::set<Frame> frames;
    for (const auto& row : cat::kCommands) {
        EXPECT_EQ(cat::info(row.command).command, row.command);
        frames.insert(row.frame);
    }
    EXPECT_EQ(frames.size(), cat::kCommands.size());
}

TEST(CommandTable, DecodeRejectsFramesThePanelNeverSends) {
    EXPECT_EQ(cat::decode({0x03, 0x00, 0x00, 0x00, 0x07}), std::nullopt);  // unknown mode
    EXPECT_EQ(cat::decode({0x01, 0x00, 0x00, 0x00, 0x80}), std::nullopt);  // stray parameter
    EXPECT_EQ(cat::decode({0x00, 0x00, 0x00, 0x00, 0x03}), std::nullopt);  // read, not sent
    // Here the first four bytes are digits, so the command is recognised although they are not
    // zero, unlike the stray parameter above.
    EXPECT_EQ(cat::decode({0x14, 0x57, 0x25, 0x00, 0x01}), Command::SetFrequency);
}

TEST(SetFrequencyFrame, CarriesEightBcdDigitsThenTheOpcode) {
    EXPECT_EQ(cat::set_frequency_frame(14572500), (Frame{0x14, 0x57, 0x25, 0x00, 0x01}));
    EXPECT_EQ(cat::set_frequency_frame(705000), (Frame{0x00, 0x70, 0x50, 0x00, 0x01}));
    EXPECT_EQ(cat::set_frequency_frame(0), (Frame{0x00, 0x00, 0x00, 0x00, 0x01}));
    // The limit is eight nines, the most that four BCD bytes can hold.
    EXPECT_EQ(cat::set_frequency_frame(cat::kMaxFrequencySteps),
              (Frame{0x99, 0x99, 0x99, 0x99, 0x01}));
}

struct StepsCase {
    std::int32_t value;
    FrequencyUnit unit;
    // Empty when the value must be refused, which is distinct from 0 steps, a valid result.
    std::optional<std::uint32_t> steps;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.value << (c.unit == FrequencyUnit::kHz ? " kHz" : " Hz");
}

class FrequencySteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(FrequencySteps, ConvertsOrRefusesWhatTheFrameCannotCarry) {
    const StepsCase& c = GetParam();
    // Comparing the optionals covers both outcomes: a refusal where a number is expected fails,
    // and so does the reverse.
    EXPECT_EQ(cat::frequency_steps_10hz(c.value, c.unit), c.steps);
}

// The ends of the input type, where multiplying kHz by 100 in 32 bits would overflow; both must be
// refused rather than wrapped.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A kHz value is multiplied by 100 and a Hz value divided by 10: 145725 kHz and 145725000 Hz both
// give 14572500. In 32 unsigned bits 42949673 kHz would become 4294967300 - 4294967296 = 4 steps
// and look valid. In Hz the sign counts only after the division: -5 becomes 0 and passes, -15
// becomes -1 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, FrequencySteps,
    ::testing::Values(
        StepsCase{145725, FrequencyUnit::kHz, 14572500},
        StepsCase{7050, FrequencyUnit::kHz, 705000}, StepsCase{0, FrequencyUnit::kHz, 0},
        StepsCase{999999, FrequencyUnit::kHz, 99999900},
        StepsCase{1000000, FrequencyUnit::kHz, std::nullopt},
        StepsCase{42949673, FrequencyUnit::kHz, std::nullopt},  // would wrap past 32 bits
        StepsCase{-1, FrequencyUnit::kHz, std::nullopt},
        StepsCase{kMax, FrequencyUnit::kHz, std::nullopt},
        StepsCase{kMin, FrequencyUnit::kHz, std::nullopt},
        StepsCase{145725000, FrequencyUnit::Hz, 14572500},
        StepsCase{145725009, FrequencyUnit::Hz, 14572500},  // the units digit is dropped
        StepsCase{10, FrequencyUnit::Hz, 1}, StepsCase{9, FrequencyUnit::Hz, 0},
        StepsCase{-5, FrequencyUnit::Hz, 0},  // truncated toward zero: still 0 steps
        StepsCase{-15, FrequencyUnit::Hz, std::nullopt},
        StepsCase{999999999, FrequencyUnit::Hz, 99999999},
        StepsCase{1000000000, FrequencyUnit::Hz, std::nullopt},
        StepsCase{kMin, FrequencyUnit::Hz, std::nullopt}));

}  // namespace
