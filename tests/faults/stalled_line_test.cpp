// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line stops taking bytes (output stopped, as by a radio holding off or a wedged adapter), so
// the 500 ms write time-out fires.
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "line/serial_line.h"
#include "line_fault_fixture.h"

namespace {

using faults::Button;
using faults::Bytes;
using faults::commandButtons;
using faults::LineFaultTest;

const QString kTimedOut = QStringLiteral("Write timed out: command not sent");
// What a press on a stalled line says in this build. Qt's write path drops the whole queue on
// every time-out, and says so.
const QString kStalledPress = platform::SerialLine::kTimeoutDropsQueue
                                  ? kTimedOut + QStringLiteral(", queued commands dropped")
                                  : kTimedOut;

// The port itself: the write fails with Timeout and the frame never goes out later.
TEST(StalledPort, TimesOutAndTheFrameNeverGoesOutLater) {
    pty::PseudoTerminal pty;
    const int slave = pty.openSlave();  // a hold on the line to stop its output
    platform::Port port;
    ASSERT_TRUE(port.open(QString::fromStdString(pty.slavePath()), 4800).ok());

    const cat::Frame frame = cat::set_frequency_frame(14'572'500);
    ASSERT_EQ(tcflow(slave, TCOOFF), 0);
    const platform::LineResult result = port.write(frame.data(), frame.size());
    EXPECT_EQ(result.error, platform::LineError::Timeout);
    EXPECT_EQ(result.dropped_queued, platform::SerialLine::kTimeoutDropsQueue)
        << "only Qt's write path drops the queue when none of the frame was taken";
    ASSERT_EQ(tcflow(slave, TCOON), 0);

    EXPECT_TRUE(pty.drain().empty()) << "the timed-out frame must be dropped";
    const cat::Frame next = cat::frame_for(cat::Command::ToggleVfo);
    ASSERT_TRUE(port.write(next.data(), next.size()).ok());
    EXPECT_EQ(pty.read(5), faults::bytesOf(next));
}

class StalledLine : public LineFaultTest {
protected:
    void SetUp() override {
        LineFaultTest::SetUp();
        // A hold on the line from before the window opens it: the test can then stop its output.
        slave = pty->openSlave();
    }
    void stall() { ASSERT_EQ(tcflow(slave, TCOOFF), 0); }
    void resume() { ASSERT_EQ(tcflow(slave, TCOON), 0); }

    // Presses a button on the stalled line; prints how long the window was held (not asserted:
    // speed is measured in bench/).
    QString pressStalled(const char* button) {
        QElapsedTimer held;
        held.start();
        const QString text = pressAndStatus(button);
        std::printf("[ stalled  ] %s answered after %lld ms\n", button,
                    static_cast<long long>(held.elapsed()));
        return text;
    }

    int slave = -1;
};

TEST_F(StalledLine, EachCommandTimesOutSaysSoAndNoneGoesOutLater) {
    openPty();
    press("btnRigLock");
    expectOnLine({cat::frame_for(cat::Command::Lock)});

    stall();
    for (const Button& b : commandButtons()) {
        EXPECT_EQ(pressStalled(b.name), kStalledPress) << b.name;
    }
    // The window answers between the stalled presses.
    typeFrequency("14250");
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "14250");
    EXPECT_EQ(indicator(), 100) << "the port stays open";

    resume();
    expectNothingOnLine();
    EXPECT_EQ(pressAndStatus("btnRigSetFreq"), "");
    expectOnLine({cat::set_frequency_frame(1'425'000)});
}

TEST_F(StalledLine, StallsComingAndGoingDropOnlyTheTimedOutFrames) {
    openPty();
    // Alternate working and stalled presses: the radio must see exactly the working ones.
    std::vector<cat::Frame> delivered;
    const auto& buttons = commandButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Button& b = buttons[i];
        if (i % 2 == 0) {
            EXPECT_EQ(pressAndStatus(b.name), "") << b.name;
            delivered.push_back(b.frame);
        } else {
            stall();
            EXPECT_EQ(pressStalled(b.name), kStalledPress) << b.name;
            resume();
        }
    }
    expectOnLine(delivered);
}

TEST_F(StalledLine, ATimeOutGivesWayOnceACommandGoesOutAgain) {
    openPty();
    ASSERT_EQ(status(), "Port is openned");
    stall();
    press("btnRigModeCw");
    EXPECT_EQ(status(), kStalledPress);
    resume();
    expectNothingOnLine();
    press("btnRigModeUsb");
    expectOnLine({cat::frame_for(cat::Command::ModeUsb)});
    EXPECT_EQ(status(), "Port is openned")
        << "once a command goes out again, the time-out no longer stands";
}

TEST_F(StalledLine, CloseOnAStalledLineIsPromptAndTheNextOpenStartsClean) {
    openPty();
    stall();
    EXPECT_EQ(pressStalled("btnRigModeFm"), kStalledPress);
    press("btnCloseComPort");
    EXPECT_EQ(status(), "Port closed");
    resume();
    expectNothingOnLine();

    openPty();
    EXPECT_EQ(status(), "Port is openned");
    press("btnRigModeDig");
    expectOnLine({cat::frame_for(cat::Command::ModeDig)});
}

TEST_F(StalledLine, AStallShorterThanTheTimeOutDeliversTheFrameOnceAndSaysNothing) {
    openPty();
    stall();
    // The line comes back well within the 500 ms the write may take.
    std::thread resumer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        tcflow(slave, TCOON);
    });
    const QString text = pressStalled("btnRigModeLsb");
    resumer.join();
    EXPECT_EQ(text, "") << "a frame that went out is not reported as failed";
    expectOnLine({cat::frame_for(cat::Command::ModeLsb)});
}

// The other end stops reading, as a radio or adapter that takes nothing more while the writes go
// on: the line backs up until a write times out. What reaches the other end once it reads again
// is the earlier frames, whole and in order: all of them, unless the result said that queued
// frames were dropped, and then the first of them and nothing made up. On the line kind itself,
// unpaced: through the port, frames leave 0.1 s apart and the thousands it takes to fill the
// line would take minutes.
TEST(BackedUpLine, LosesNoFrameWithoutSayingSo) {
    pty::PseudoTerminal pty;
    platform::SerialLine line;
    ASSERT_TRUE(line.open(QString::fromStdString(pty.slavePath()), 4800).ok());
    const auto& buttons = commandButtons();
    Bytes sent;
    platform::LineResult timed_out;
    for (int writes = 0; writes < 40000 && timed_out.ok(); ++writes) {
        const cat::Frame& frame = buttons[static_cast<std::size_t>(writes) % buttons.size()].frame;
        const platform::LineResult result = line.write(frame.data(), frame.size());
        if (result.error == platform::LineError::Timeout) {
            timed_out = result;
        } else {
            ASSERT_TRUE(result.ok()) << "write " << writes << ": " << qPrintable(result.detail);
            sent.insert(sent.end(), frame.begin(), frame.end());
        }
    }
    ASSERT_FALSE(timed_out.ok()) << "the line never backed up";
    if (platform::SerialLine::kTimeoutDropsQueue) {
        EXPECT_TRUE(timed_out.dropped_queued);
    }

    const Bytes got = pty.drain(std::chrono::milliseconds(200));
    std::printf("[ backed up] %zu frames sent, %zu bytes arrived%s\n", sent.size() / 5, got.size(),
                timed_out.dropped_queued ? ", queued frames dropped" : "");
    if (timed_out.dropped_queued) {
        ASSERT_LE(got.size(), sent.size());
        EXPECT_TRUE(std::equal(got.begin(), got.end(), sent.begin()))
            << "what arrived is not the start of what was sent";
    } else {
        EXPECT_EQ(got.size(), sent.size());
        EXPECT_TRUE(got == sent) << "the frames that arrived are not the ones sent, in order";
    }
    // Nothing of the timed-out frame is left to come out ahead of the next one.
    const cat::Frame next = cat::frame_for(cat::Command::ModeUsb);
    ASSERT_TRUE(line.write(next.data(), next.size()).ok());
    EXPECT_EQ(pty.read(5), faults::bytesOf(next));
    EXPECT_TRUE(pty.drain().empty());
}

// The same through the window, the line filled by another writer on it (the test's own hold)
// until it takes nothing more: the press times out and says so, and none of its frame comes out
// later; once the other end reads again, the next press goes out alone.
TEST_F(StalledLine, OnABackedUpLineAPressTimesOutAndNoneOfItComesLater) {
    openPty();
    Bytes filler;
    for (int idle_tries = 0; idle_tries < 3;) {
        const std::uint8_t byte = static_cast<std::uint8_t>('a' + filler.size() % 26);
        if (::write(slave, &byte, 1) == 1) {
            filler.push_back(byte);
        } else {
            ASSERT_EQ(errno, EAGAIN);
            ++idle_tries;  // the line may take a little more once its buffers have moved on
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_EQ(pressStalled("btnRigModeCw"), kStalledPress);

    const Bytes got = pty->drain(std::chrono::milliseconds(200));
    std::printf("[ backed up] %zu bytes of filler, %zu arrived\n", filler.size(), got.size());
    if (platform::SerialLine::kTimeoutDropsQueue) {
        ASSERT_LE(got.size(), filler.size());
        EXPECT_TRUE(std::equal(got.begin(), got.end(), filler.begin()))
            << "what arrived is not the start of what the line held";
    } else {
        EXPECT_TRUE(got == filler) << "the line carried more or less than it held before the press";
    }
    EXPECT_EQ(pressAndStatus("btnRigModeUsb"), "");
    expectOnLine({cat::frame_for(cat::Command::ModeUsb)});
}

}  // namespace
