// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning without a window: the step of a digit (carry, borrow, the edges of each unit), and the
// road of the steps' frames to a real pseudo-terminal with the time passed in: coalesced to the
// newest at each turn, paced by the chart, other commands in their turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "paced_panel.h"
#include "panel/panel.h"
#include "pty/pseudo_terminal.h"

namespace {

using cat::FrequencyUnit;
using panel::FrequencyStep;
using std::chrono::milliseconds;
using Status = FrequencyStep::Status;
using paced::Bytes;

constexpr int kLeftOfCursor = -1;

struct StepCase {
    const char* name;
    const char* text;
    int cursor;
    int place;  // kLeftOfCursor: the digit left of the cursor, as Up and Down take it
    int count;
    FrequencyUnit unit;
    Status status;
    const char* after;  // the text afterwards
    int cursor_after;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, TextAndCursorAfterTheStep) {
    const StepCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    int place = c.place;
    if (place == kLeftOfCursor) place = panel::placeLeftOf(text, c.cursor).value_or(0);
    const FrequencyStep step = panel::stepFrequency(text, c.cursor, place, c.count, c.unit);
    EXPECT_EQ(step.status, c.status);
    EXPECT_EQ(step.text.toStdString(), c.after);
    EXPECT_EQ(step.cursor, c.cursor_after);
}

constexpr auto kHz = FrequencyUnit::kHz;
constexpr auto Hz = FrequencyUnit::Hz;

INSTANTIATE_TEST_SUITE_P(
    Table, Steps,
    ::testing::Values(
        StepCase{"UnitsCarry", "145729", 6, kLeftOfCursor, 1, kHz, Status::Stepped, "145730", 6},
        StepCase{"UnitsBorrow", "145730", 6, kLeftOfCursor, -1, kHz, Status::Stepped, "145729", 6},
        StepCase{"TheDigitLeftOfTheCursor", "145725", 5, kLeftOfCursor, 1, kHz, Status::Stepped,
                 "145735", 5},
        StepCase{"CarryThroughEveryDigitAddsOne", "99999", 5, kLeftOfCursor, 1, kHz,
                 Status::Stepped, "100000", 6},
        StepCase{"BorrowDropsALeadingDigit", "1000", 4, kLeftOfCursor, -1, kHz, Status::Stepped,
                 "999", 3},
        // The cursor keeps as many digits right of it: after "1" of 1000 (place 3), 1000 less.
        StepCase{"CursorKeepsItsDigitsFromTheRight", "1450", 1, kLeftOfCursor, -1, kHz,
                 Status::Stepped, "450", 0},
        StepCase{"CursorBeforeTheDigitsStepsTheFirst", "145725", 0, kLeftOfCursor, 1, kHz,
                 Status::Stepped, "245725", 0},
        StepCase{"ALeadingZeroIsADigit", "0145725", 1, kLeftOfCursor, 1, Hz, Status::Stepped,
                 "1145725", 1},
        StepCase{"WhiteSpaceAndSignAsSetReadsThem", " +145725 ", 9, kLeftOfCursor, 1, kHz,
                 Status::Stepped, "145726", 6},
        StepCase{"WheelNotchesTogether", "145725", 6, 0, 3, kHz, Status::Stepped, "145728", 6},
        StepCase{"WheelBackThroughABorrow", "145725", 6, 1, -3, kHz, Status::Stepped, "145695", 6},
        StepCase{"MegahertzInKhz", "145725", 6, panel::megahertzPlace(kHz), 1, kHz, Status::Stepped,
                 "146725", 6},
        StepCase{"MegahertzInHz", "145725000", 9, panel::megahertzPlace(Hz), -1, Hz,
                 Status::Stepped, "144725000", 9},
        // The edges of the range Set accepts: 0 to 999999 kHz, 0 to 999999999 Hz.
        StepCase{"StopsAtTheTopInKhz", "999990", 5, kLeftOfCursor, 1, kHz, Status::Stepped,
                 "999999", 5},
        StepCase{"AtTheTopInKhz", "999999", 6, kLeftOfCursor, 1, kHz, Status::AtEdge, "999999", 6},
        StepCase{"AtTheTopInHz", "999999999", 9, panel::megahertzPlace(Hz), 1, Hz, Status::AtEdge,
                 "999999999", 9},
        StepCase{"MegahertzDownStopsAtZero", "500000", 6, panel::megahertzPlace(Hz), -1, Hz,
                 Status::Stepped, "0", 1},
        StepCase{"AtZero", "0", 1, kLeftOfCursor, -1, kHz, Status::AtEdge, "0", 1},
        StepCase{"APlaceBeyondEveryDigitGoesToTheEdge", "7050", 4, 12, 1, Hz, Status::Stepped,
                 "999999999", 9},
        // What Set would refuse is not stepped.
        StepCase{"HzTopIsOutOfRangeInKhz", "999999999", 9, kLeftOfCursor, -1, kHz,
                 Status::OutOfRange, "999999999", 9},
        StepCase{"Negative", "-5", 2, kLeftOfCursor, 1, kHz, Status::OutOfRange, "-5", 2},
        StepCase{"DecimalPoint", "145.725", 7, kLeftOfCursor, 1, kHz, Status::NotANumber, "145.725",
                 7},
        StepCase{"Empty", "", 0, kLeftOfCursor, 1, kHz, Status::NotANumber, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Steps, PlaceOfADigitByIndexOrCursor) {
    const QString text = QStringLiteral(" 14572 ");
    const std::vector<std::optional<int>> at_index = {std::nullopt, 4,           3, 2, 1, 0,
                                                      std::nullopt, std::nullopt};
    for (int i = 0; i < static_cast<int>(at_index.size()); ++i) {
        EXPECT_EQ(panel::placeAt(text, i), at_index[i]) << "index " << i;
    }
    // Left of the cursor; before the first digit the first, after the last the last.
    const std::vector<int> left_of = {4, 4, 4, 3, 2, 1, 0, 0};
    for (int c = 0; c < static_cast<int>(left_of.size()); ++c) {
        EXPECT_EQ(panel::placeLeftOf(text, c), left_of[c]) << "cursor " << c;
    }
    EXPECT_EQ(panel::placeLeftOf(QStringLiteral("7,050"), 2), std::nullopt);
}

// --- The road of the steps' frames, time passed in --------------------------------------------

struct Tuning : paced::PacedPanel {
    // Up at the frequency box's last digit, as the operator presses it.
    void up() {
        const FrequencyStep step =
            panel->stepFrequency(frequency, static_cast<int>(frequency.size()), 0, 1, kHz);
        frequency = step.text;
    }

    QString frequency = QStringLiteral("145725");
};

struct Event {
    int at_ms;
    std::function<void(Tuning&)> act;
};

const auto kUp = [](Tuning& t) { t.up(); };
const auto kFm = [](Tuning& t) { t.panel->send(cat::Command::ModeFm); };
const auto kVfo = [](Tuning& t) { t.panel->send(cat::Command::ToggleVfo); };
const auto kClose = [](Tuning& t) { t.panel->close(); };
// The window's release closes the port itself, not through the panel.
const auto kReleased = [](Tuning& t) { t.port.close(); };
const auto kSet7050 = [](Tuning& t) {
    t.panel->setFrequency(QStringLiteral("7050"), FrequencyUnit::kHz);
};

const Bytes kFmFrame{0x08, 0x00, 0x00, 0x00, 0x07};
const Bytes kVfoFrame{0x00, 0x00, 0x00, 0x00, 0x81};
// 145.725 MHz and up, one kHz at a time.
Bytes khz1457(std::uint8_t bcd) { return {0x14, 0x57, bcd, 0x00, 0x01}; }

struct RoadCase {
    const char* name;
    std::vector<Event> events;
    std::vector<std::pair<int, Bytes>> frames;  // start in ms, bytes
    bool open = true;
    const char* status = "Port is openned";
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class Road : public ::testing::TestWithParam<RoadCase> {};

TEST_P(Road, FramesAndTheirStarts) {
    const RoadCase& c = GetParam();
    Tuning t;
    if (c.open) t.open();
    for (const Event& e : c.events) {
        t.runTo(e.at_ms);
        e.act(t);
    }
    t.runTo(5000);
    EXPECT_EQ(t.frames(), c.frames);
    EXPECT_EQ(t.box.toStdString(), c.status);
    EXPECT_FALSE(t.panel->frequencyWaiting());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Road,
    ::testing::Values(
        RoadCase{"AStepGoesAtOnceWhenTheLineIsFree", {{0, kUp}}, {{0, khz1457(0x26)}}},
        // Inside the 200 ms after a frequency: one frame waits, and the newest takes its turn.
        RoadCase{"StepsInsideOneTurnEndOnTheNewest",
                 {{0, kUp}, {20, kUp}, {40, kUp}, {60, kUp}},
                 {{0, khz1457(0x26)}, {200, khz1457(0x29)}}},
        RoadCase{"AStepAfterTheTurnGoesAtOnce",
                 {{0, kUp}, {250, kUp}},
                 {{0, khz1457(0x26)}, {250, khz1457(0x27)}}},
        // The waiting frequency came first and goes first; the button's frame then waits its
        // 200 ms after it, holding the window.
        RoadCase{"AButtonSendsTheWaitingFrequencyFirst",
                 {{0, kUp}, {20, kUp}, {50, kFm}},
                 {{0, khz1457(0x26)}, {200, khz1457(0x27)}, {400, kFmFrame}}},
        RoadCase{
            "VfoAfterTuningTunesTheVfoThatWasTuned",
            {{0, kUp}, {20, kUp}, {30, kVfo}, {450, kUp}},
            {{0, khz1457(0x26)}, {200, khz1457(0x27)}, {400, kVfoFrame}, {500, khz1457(0x28)}}},
        // After another frame the step waits that frame's 100 ms, not 200.
        RoadCase{"AStepAfterAButton", {{0, kFm}, {20, kUp}}, {{0, kFmFrame}, {100, khz1457(0x26)}}},
        RoadCase{"SetSendsANewerFrequencyAndTheWaitingStepIsDropped",
                 {{0, kUp}, {20, kUp}, {50, kSet7050}},
                 {{0, khz1457(0x26)}, {200, {0x00, 0x70, 0x50, 0x00, 0x01}}}},
        RoadCase{"CloseDropsTheWaitingStep",
                 {{0, kUp}, {20, kUp}, {50, kClose}},
                 {{0, khz1457(0x26)}},
                 true,
                 "Port closed"},
        RoadCase{"APortReleasedWhileAStepWaitsSendsNothingAndSaysNothing",
                 {{0, kUp}, {20, kUp}, {50, kReleased}},
                 {{0, khz1457(0x26)}}},
        // A step with the port closed only edits the number: no frame, no text.
        RoadCase{
            "WithThePortClosedNothingGoesAndNothingIsSaid", {{0, kUp}, {20, kUp}}, {}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Road, FortyNotchesInHalfASecondEndOnTheLastWithinOneTurn) {
    Tuning t;
    t.open();
    constexpr int kNotches = 40;
    constexpr int kApartMs = 12;  // 40 notches in 480 ms
    for (int i = 0; i < kNotches; ++i) {
        t.runTo(i * kApartMs);
        t.up();
    }
    const int last_notch_ms = (kNotches - 1) * kApartMs;
    t.runTo(5000);
    const auto frames = t.frames();
    ASSERT_FALSE(frames.empty());
    // 145726 .. 145765: the last frame is the last notch's, within one turn of it.
    EXPECT_EQ(frames.back().second, khz1457(0x65));
    EXPECT_LE(frames.back().first, last_notch_ms + 200);
    // One frame per turn at most, each newer than the one before it.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].first - frames[i - 1].first, 200) << "frame " << i;
        EXPECT_GT(frames[i].second, frames[i - 1].second) << "frame " << i << " is stale";
    }
    EXPECT_EQ(frames.size(), 4u) << "at 0, 200, 400 and 600 ms";
}

TEST(Road, AStepThatCannotBeSteppedSaysWhyAsSetDoes) {
    Tuning t;
    t.open();
    t.frequency = QStringLiteral("145.725");
    t.up();
    EXPECT_EQ(t.box.toStdString(), "Frequency must be a whole number");
    t.frequency = QStringLiteral("2000000");
    t.up();
    EXPECT_EQ(t.box.toStdString(), "Frequency out of range: 0 to 999999 kHz");
    EXPECT_TRUE(t.frames().empty());
    // A step that goes out puts the earlier text back, as a command does.
    t.frequency = QStringLiteral("145725");
    t.up();
    EXPECT_EQ(t.box.toStdString(), "Port is openned");
    EXPECT_EQ(t.frames().size(), 1u);
}

}  // namespace
