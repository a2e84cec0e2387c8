// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing of frames with time passed in: the pacer alone, and the port that paces every line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "line/frame_pacer.h"
#include "line/port.h"
#include "loopback_peer.h"
#include "pty/pseudo_terminal.h"

namespace {

using platform::FramePacer;
using platform::LineError;
using platform::Port;
using std::chrono::milliseconds;

constexpr std::uint8_t kMode = 0x07;
constexpr std::uint8_t kFrequency = 0x01;
const std::vector<std::uint8_t> kFrame{0x08, 0x00, 0x00, 0x00, 0x07};
const std::vector<std::uint8_t> kFrequencyFrame{0x14, 0x57, 0x25, 0x00, 0x01};

// A clock that moves only when told, or when the pacer waits (by `overrun` more than asked).
struct FakeTime {
    FramePacer::Clock::time_point now{};
    milliseconds overrun{0};
    std::vector<milliseconds> waits;

    void pass(milliseconds ms) { now += ms; }
    FramePacer pacer(FramePacer::SpacingAfter spacing = FramePacer::chart()) {
        return FramePacer(
            std::move(spacing), [this] { return now; },
            [this](FramePacer::Clock::duration d) {
                waits.push_back(std::chrono::duration_cast<milliseconds>(d));
                now += d + overrun;
            });
    }
};

struct Press {
    std::uint8_t opcode;
    int after_ms;  // since the previous press (or the start)
    int wait_ms;   // what the pacer must wait before this frame
};

struct PacingCase {
    std::string name;
    std::vector<Press> presses;
    int overrun_ms = 0;
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, WaitsOnlyWhatIsLeftOfTheSpacingTheFrameBeforeNeeds) {
    FakeTime time;
    time.overrun = milliseconds(GetParam().overrun_ms);
    FramePacer pacer = time.pacer();
    int n = 0;
    for (const Press& p : GetParam().presses) {
        time.pass(milliseconds(p.after_ms));
        EXPECT_EQ(pacer.untilNextFrame(), milliseconds(p.wait_ms)) << "press " << n;
        EXPECT_EQ(pacer.beforeFrame(p.opcode), milliseconds(p.wait_ms)) << "press " << n;
        ++n;
    }
}

// The chart: 200 ms after a set-frequency frame, 100 ms after any other, start to start.
INSTANTIATE_TEST_SUITE_P(
    Frames, Pacing,
    ::testing::Values(
        PacingCase{"FirstFrame", {{kMode, 0, 0}}},
        PacingCase{"ModeThenMode20msLater", {{kMode, 0, 0}, {kMode, 20, 80}}},
        PacingCase{"ModeThenMode100msLater", {{kMode, 0, 0}, {kMode, 100, 0}}},
        PacingCase{"ModeThenMode99msLater", {{kMode, 0, 0}, {kMode, 99, 1}}},
        PacingCase{"FrequencyThenMode20msLater", {{kFrequency, 0, 0}, {kMode, 20, 180}}},
        PacingCase{"FrequencyThenMode199msLater", {{kFrequency, 0, 0}, {kMode, 199, 1}}},
        PacingCase{"FrequencyThenMode200msLater", {{kFrequency, 0, 0}, {kMode, 200, 0}}},
        // The frame before sets the spacing, not the frame that waits.
        PacingCase{"ModeThenFrequency20msLater", {{kMode, 0, 0}, {kFrequency, 20, 80}}},
        PacingCase{"LongAfter", {{kFrequency, 0, 0}, {kMode, 5000, 0}}},
        PacingCase{"KeyRepeatEvery20ms", {{kMode, 0, 0}, {kMode, 20, 80}, {kMode, 20, 80}}},
        PacingCase{"FrequencyKeyRepeatEvery20ms",
                   {{kFrequency, 0, 0}, {kFrequency, 20, 180}, {kFrequency, 20, 180}}},
        // A frame that waited started when its wait ended, not when it was pressed.
        PacingCase{"CountedFromTheDelayedStart",
                   {{kFrequency, 0, 0}, {kMode, 20, 180}, {kMode, 10, 90}}},
        // A wait that overran by 5 ms: the frame started at 205, not 200, and the next one
        // counts from there.
        PacingCase{"CountedFromWhenTheWaitEnded",
                   {{kFrequency, 0, 0}, {kMode, 20, 180}, {kMode, 10, 90}},
                   5}),
    [](const auto& info) { return info.param.name; });

TEST(Pacing, ZeroSpacingNeverWaits) {
    FakeTime time;
    FramePacer pacer = time.pacer(FramePacer::fixed(milliseconds(0)));
    EXPECT_EQ(pacer.beforeFrame(kFrequency), milliseconds(0));
    EXPECT_EQ(pacer.beforeFrame(kFrequency), milliseconds(0));
    EXPECT_TRUE(time.waits.empty());
}

TEST(Pacing, AskingHowLongIsLeftWaitsForNothingAndMovesNothing) {
    FakeTime time;
    FramePacer pacer = time.pacer();
    pacer.beforeFrame(kFrequency);
    time.pass(milliseconds(50));
    EXPECT_EQ(pacer.untilNextFrame(), milliseconds(150));
    EXPECT_EQ(pacer.untilNextFrame(), milliseconds(150));
    EXPECT_TRUE(time.waits.empty());
    time.pass(milliseconds(150));
    EXPECT_EQ(pacer.untilNextFrame(), milliseconds(0));
    EXPECT_EQ(pacer.beforeFrame(kMode), milliseconds(0));
}

// What came before a frame on the port, 20 ms earlier, and how long the frame then waits.
struct PortCase {
    std::string name;
    std::function<void(Port&, FakeTime&)> before;
    int wait_ms;
};

void PrintTo(const PortCase& c, std::ostream* os) { *os << c.name; }

class PortPacing : public ::testing::TestWithParam<PortCase> {};

QString pathOf(const pty::PseudoTerminal& pty) { return QString::fromStdString(pty.slavePath()); }

void writeOn(Port& port, const pty::PseudoTerminal& pty) {
    ASSERT_TRUE(port.open(pathOf(pty), 4800).ok());
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
}

TEST_P(PortPacing, EveryFrameHandedToALineCounts) {
    FakeTime time;
    Port port(time.pacer());
    GetParam().before(port, time);
    port.close();

    pty::PseudoTerminal next;
    ASSERT_TRUE(port.open(pathOf(next), 4800).ok());
    time.waits.clear();
    time.pass(milliseconds(20));
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
    const std::vector<milliseconds> want =
        GetParam().wait_ms ? std::vector<milliseconds>{milliseconds(GetParam().wait_ms)}
                           : std::vector<milliseconds>{};
    EXPECT_EQ(time.waits, want);
    EXPECT_EQ(next.read(5), kFrame) << "the frame goes out after its wait";
}

INSTANTIATE_TEST_SUITE_P(
    Before, PortPacing,
    ::testing::Values(
        PortCase{"Nothing", [](Port&, FakeTime&) {}, 0},
        // The radio at the end of the cable does not see the port close and open again.
        PortCase{"AFrameThenCloseAndReopen",
                 [](Port& port, FakeTime&) {
                     pty::PseudoTerminal pty;
                     writeOn(port, pty);
                 },
                 80},
        // Part of a frame that failed may have gone out: it counts like one that did not fail.
        PortCase{"AFailedWrite",
                 [](Port& port, FakeTime&) {
                     pty::PseudoTerminal pty;
                     ASSERT_TRUE(port.open(pathOf(pty), 4800).ok());
                     pty.closeMaster();
                     EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error,
                               LineError::WriteFailed);
                 },
                 80},
        // Nothing reached a line: nothing to wait for, and no wait on the way.
        PortCase{"AWriteWithThePortClosed",
                 [](Port& port, FakeTime& time) {
                     EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, LineError::NotOpen);
                     EXPECT_TRUE(time.waits.empty());
                 },
                 0},
        // The frame's last byte is its opcode: a set-frequency frame needs 200 ms after it.
        PortCase{"AFrequencyFrame",
                 [](Port& port, FakeTime&) {
                     pty::PseudoTerminal pty;
                     ASSERT_TRUE(port.open(pathOf(pty), 4800).ok());
                     ASSERT_TRUE(port.write(kFrequencyFrame.data(), kFrequencyFrame.size()).ok());
                 },
                 180},
        PortCase{"AFrameLongBefore",
                 [](Port& port, FakeTime& time) {
                     pty::PseudoTerminal pty;
                     writeOn(port, pty);
                     time.pass(milliseconds(1000));
                 },
                 0}),
    [](const auto& info) { return info.param.name; });

// The pacing is the port's, whatever the line's kind: a raw TCP line to a serial server too.
TEST(PortPacing, PacesANetworkLineToo) {
    testsupport::LoopbackPeer server("127.0.0.1", testsupport::echo);
    FakeTime time;
    Port port(time.pacer());
    ASSERT_TRUE(port.open(QString::fromStdString("tcp://127.0.0.1:" + server.port()), 4800).ok());
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
    time.pass(milliseconds(20));
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
    EXPECT_EQ(time.waits, std::vector<milliseconds>{milliseconds(80)});
}

}  // namespace
