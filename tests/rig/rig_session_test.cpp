// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Timing rules of the virtual radio: frames cut by the gap between bytes, and the warning for
// frames that come too soon, all with the time passed in.
#include "rig_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virtualrig {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Clock = RigSession::Clock;

const Bytes kSplitOn{0x00, 0x00, 0x00, 0x00, 0x02};
const Bytes kSplitOff{0x00, 0x00, 0x00, 0x00, 0x82};
const Bytes kReadFrequency{0x00, 0x00, 0x00, 0x00, 0x03};

class Session : public ::testing::Test {
protected:
    std::vector<RigSession::Reply> feed(const Bytes& bytes, Clock::duration at) {
        return session.feed(bytes.data(), bytes.size(), start + at);
    }
    // The one reply `bytes` complete at `at`.
    RigSession::Reply one(const Bytes& bytes, Clock::duration at) {
        auto replies = feed(bytes, at);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? RigSession::Reply{} : replies.front();
    }
    static bool warned(const RigSession::Reply& reply, const std::string& words) {
        for (const auto& w : reply.warnings) {
            if (w.find(words) != std::string::npos) return true;
        }
        return false;
    }

    Clock::time_point start = Clock::time_point{} + 1h;
    RigSession session{Model::Ft857, Meters{}, true};
};

TEST_F(Session, BytesUpToTheGapApartMakeOneFrameALaterByteStartsAnother) {
    EXPECT_TRUE(feed({0x14, 0x57}, 0ms).empty());
    EXPECT_EQ(session.deadline(), start + cat::kMaxByteGap);
    const auto taken = one({0x25, 0x00, 0x01}, 200ms);  // exactly at the gap: still the frame
    EXPECT_EQ(taken.line.substr(0, 14), "14 57 25 00 01");
    EXPECT_EQ(taken.answer, Bytes{0x00});
    EXPECT_EQ(session.state().vfoA().steps_10hz, 14'572'500u);

    EXPECT_TRUE(feed({0x70, 0x50}, 1000ms).empty());
    EXPECT_FALSE(session.expire(start + 1200ms)) << "not yet past the gap";
    const auto dropped = session.expire(start + 1201ms);
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(warned(*dropped, "70 50 dropped")) << dropped->warnings.front();
    EXPECT_TRUE(dropped->line.empty());
    EXPECT_FALSE(session.deadline());

    // A late byte drops what came before it and starts the next frame itself.
    feed({0x00, 0x00}, 2000ms);
    const auto replies = feed(kSplitOn, 2300ms);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(warned(replies[0], "00 00 dropped"));
    EXPECT_EQ(replies[1].line.substr(0, 14), "00 00 00 00 02");
    EXPECT_TRUE(session.state().split());
    EXPECT_EQ(session.frames(), 2);
}

TEST_F(Session, AProgramThatWaitsForEachAnswerIsNeverWarned) {
    for (int i = 0; i < 10; ++i) {
        // Each frame 1 ms after the answer to the one before, as Hamlib and flrig send them.
        const auto reply = one(i % 2 ? kReadFrequency : kSplitOn, std::chrono::milliseconds(i));
        EXPECT_TRUE(reply.warnings.empty()) << i << ": " << reply.warnings.front();
        EXPECT_FALSE(reply.answer.empty());
    }
}

TEST_F(Session, FramesSentBeforeTheAnswerCameAreWarned) {
    Bytes two = kSplitOn;
    two.insert(two.end(), kSplitOff.begin(), kSplitOff.end());
    const auto replies = feed(two, 0ms);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].warnings.empty());
    EXPECT_TRUE(warned(replies[1], "before the radio had answered it"));
    // A frame that started in the same read as the answered one's end was sent blind too.
    feed({0x00, 0x00, 0x00, 0x00, 0x02, 0x00}, 500ms);
    EXPECT_TRUE(warned(one({0x00, 0x00, 0x00, 0x82}, 510ms), "before the radio had answered"));
}

TEST_F(Session, WithoutAnswersFramesNeedTheirSpacing) {
    RigSession quiet(Model::Ft857, Meters{}, false);
    auto at = [&](const Bytes& bytes, Clock::duration when) {
        auto replies = quiet.feed(bytes.data(), bytes.size(), start + when);
        return replies.at(0);
    };
    EXPECT_TRUE(at(kSplitOn, 0ms).answer.empty());
    EXPECT_TRUE(at(kSplitOff, 90ms).warnings.empty()) << "90 ms is enough";
    const auto close = at(kSplitOn, 179ms);
    EXPECT_TRUE(warned(close, "closer than 90 ms")) << close.warnings.front();
    // A read is still answered, and the frame after it may follow at once.
    EXPECT_EQ(at(kReadFrequency, 400ms).answer.size(), 5u);
    EXPECT_TRUE(at(kSplitOff, 401ms).warnings.empty());
}

// The spacing the frame before needs, by the chart: longer after a set frequency, while the
// radio retunes.
struct SpacingCase {
    const char* name;
    Bytes before;
    std::chrono::milliseconds gap;
    const char* warning;  // words of the warning for the frame after; none when it is in time
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class SpacingAfter : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(SpacingAfter, TheFrameBeforeSetsTheSpacing) {
    RigSession quiet(Model::Ft857, Meters{}, false);
    const Clock::time_point start = Clock::time_point{} + 1h;
    const SpacingCase& c = GetParam();
    ASSERT_EQ(quiet.feed(c.before.data(), c.before.size(), start).size(), 1u);
    const auto after = quiet.feed(kSplitOn.data(), kSplitOn.size(), start + c.gap);
    ASSERT_EQ(after.size(), 1u);
    if (c.warning == nullptr) {
        EXPECT_TRUE(after[0].warnings.empty()) << after[0].warnings.front();
    } else {
        ASSERT_EQ(after[0].warnings.size(), 1u);
        EXPECT_NE(after[0].warnings[0].find(c.warning), std::string::npos) << after[0].warnings[0];
    }
}

const Bytes kSetFrequency{0x14, 0x57, 0x25, 0x00, 0x01};
const Bytes kModeFm{0x08, 0x00, 0x00, 0x00, 0x07};

INSTANTIATE_TEST_SUITE_P(
    Chart, SpacingAfter,
    ::testing::Values(
        SpacingCase{"SetFrequencyThen100ms", kSetFrequency, 100ms,
                    "came 100 ms after the one before, which had no answer; the radio may drop "
                    "frames closer than 190 ms after set frequency"},
        SpacingCase{"SetFrequencyThen189ms", kSetFrequency, 189ms, "closer than 190 ms"},
        SpacingCase{"SetFrequencyThen190ms", kSetFrequency, 190ms, nullptr},
        SpacingCase{"ModeThen89ms", kModeFm, 89ms, "closer than 90 ms"},
        SpacingCase{"ModeThen90ms", kModeFm, 90ms, nullptr},
        // What the panel sends: 200 ms after a frequency, 100 ms after the others.
        SpacingCase{"SetFrequencyThenThePanelsSpacing", kSetFrequency,
                    cat::panel_spacing_after(0x01), nullptr},
        SpacingCase{"ModeThenThePanelsSpacing", kModeFm, cat::panel_spacing_after(0x07), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Session, ASwitchedOffRadioWakesOnlyForPowerOn) {
    EXPECT_EQ(one({0x00, 0x00, 0x00, 0x00, 0x8F}, 0ms).answer, Bytes{0x00});
    EXPECT_FALSE(session.state().poweredOn());
    for (const Bytes& ignored : {kReadFrequency, kSplitOn, Bytes{0x14, 0x57, 0x25, 0x00, 0x01}}) {
        const auto reply = one(ignored, 1s);
        EXPECT_TRUE(reply.answer.empty()) << reply.line;
        EXPECT_NE(reply.line.find("switched off"), std::string::npos) << reply.line;
    }
    EXPECT_FALSE(session.state().split());
    // Hamlib's power on: the wake-up bytes, a pause, then power on; neither is answered, and
    // the sleeping radio does not mind how close they come.
    EXPECT_TRUE(one({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2s).answer.empty());
    const auto on = one({0x00, 0x00, 0x00, 0x00, 0x0F}, 2s + 10ms);
    EXPECT_TRUE(on.answer.empty());
    EXPECT_TRUE(on.warnings.empty());
    EXPECT_TRUE(session.state().poweredOn());
    EXPECT_EQ(one(kReadFrequency, 3s).answer, (Bytes{0x01, 0x42, 0x50, 0x00, 0x01}));
}

TEST_F(Session, AGarbledLineTakesNothing) {
    const auto replies =
        session.feed(kSplitOn.data(), kSplitOn.size(), start, {"1 stop bit, the radio needs 2"});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(warned(replies[0], "1 stop bit, the radio needs 2: the radio would see garbage"));
    EXPECT_TRUE(replies[0].answer.empty());
    EXPECT_FALSE(session.state().split());
}

}  // namespace
}  // namespace virtualrig
