// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual radio alone: the test is the CAT program, writing frames to its port and reading
// what the radio answers and what it reports.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "cat/chart.h"
#include "rig_line.h"
#include "rig_process.h"

namespace e2e {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How many of the bytes written one line of the radio's output accounts for: a frame's report
// five, a drop the bytes it names, anything else none.
std::size_t bytesAccountedFor(const std::string& said) {
    if (said.rfind("state ", 0) == 0 || said.size() <= 14) return 0;
    const std::string text = said.substr(14);  // after the time stamp
    const std::string warning = "warning: ";
    if (text.rfind(warning, 0) == 0) {
        const auto end = text.find(" dropped: ");
        return end == std::string::npos ? 0 : (end - warning.size() + 1) / 3;  // "14 57"
    }
    const bool frame =
        text.size() >= 14 && text[2] == ' ' && text[5] == ' ' && text[8] == ' ' && text[11] == ' ';
    return frame ? 5 : 0;
}

class RigAlone : public ::testing::Test {
protected:
    // Writes a frame as a careful CAT program does: after an answer at once, after a frame the
    // radio did not answer only once the radio's spacing between frames has passed.
    void write(const Bytes& frame) {
        std::this_thread::sleep_until(next_frame_at_);
        waiting_before_ = line->waiting();
        line->write(frame);
    }

    // The radio's report of the frame just written. An answer goes out before the report, so
    // by then it is on the line if there is one.
    std::optional<RigReport> nextReport() {
        auto report = rig->next();
        const bool answered = line->waiting() > waiting_before_;
        next_frame_at_ = answered ? Clock::time_point{} : Clock::now() + cat::kMinFrameSpacing;
        return report;
    }

    // Sends a frame and returns the radio's report of it.
    RigReport send(const Bytes& frame) {
        write(frame);
        auto report = nextReport();
        EXPECT_TRUE(report) << "no report of the frame";
        return report.value_or(RigReport{});
    }

    void startRig(std::vector<std::string> args = {},
                  const RigLine::Settings& settings = RigLine::Settings{}) {
        rig = std::make_unique<RigProcess>(std::move(args));
        line = std::make_unique<RigLine>(rig->port(), settings);
        next_frame_at_ = {};
    }

    void SetUp() override { startRig(); }

    std::unique_ptr<RigProcess> rig;
    std::unique_ptr<RigLine> line;

private:
    Clock::time_point next_frame_at_{};
    std::size_t waiting_before_ = 0;
};

TEST_F(RigAlone, StartsAsARadioWouldBeFound) {
    EXPECT_EQ(rig->port().rfind("/dev/", 0), 0u) << rig->port();
    EXPECT_NE(rig->banner().find("4800 baud"), std::string::npos) << rig->banner();
    const auto& s = rig->start().state;
    EXPECT_EQ(s.at("vfo"), "A");
    EXPECT_EQ(s.at("a_hz"), "14250000");
    EXPECT_EQ(s.at("a_mode"), "USB");
    EXPECT_EQ(s.at("lock"), "off");
    EXPECT_EQ(s.at("split"), "off");
}

TEST_F(RigAlone, AnswersReadCommandsAndAcknowledgesSetCommands) {
    const struct {
        Bytes frame;
        Bytes answer;
    } steps[] = {
        {{0x14, 0x57, 0x25, 0x00, 0x01}, {0x00}},                          // set frequency
        {{0x08, 0x00, 0x00, 0x00, 0x07}, {0x00}},                          // mode FM
        {{0x00, 0x00, 0x00, 0x00, 0x03}, {0x14, 0x57, 0x25, 0x00, 0x08}},  // read it back
        {{0x00, 0x00, 0x00, 0x00, 0xE7}, {0x05}},                          // S5 by default
        {{0x00, 0x00, 0x00, 0x00, 0xF7}, {0xFF}},                          // receiving
        {{0x00, 0x00, 0x00, 0x00, 0x08}, {0x00}},                          // PTT on
        {{0x00, 0x00, 0x00, 0x00, 0x08}, {0xF0}},                          // again: refused
        {{0x00, 0x00, 0x00, 0x00, 0xF7}, {0x06}},        // sending, split off, power 6
        {{0x00, 0x00, 0x00, 0x00, 0x02}, {0x00}},        // split on
        {{0x00, 0x00, 0x00, 0x00, 0xF7}, {0x26}},        // sending, split on
        {{0x00, 0x8C, 0x00, 0x00, 0xBB}, {0x00, 0x80}},  // EEPROM 008D: split on
        {{0x00, 0x00, 0x00, 0x00, 0x88}, {0x00}},        // PTT off
        {{0x00, 0x00, 0x00, 0x00, 0x81}, {0x00}},        // to VFO B
        {{0x00, 0x00, 0x00, 0x00, 0x03}, {0x00, 0x70, 0x50, 0x00, 0x00}},  // 7.050 MHz LSB
        {{0x03, 0x00, 0x00, 0x00, 0x07}, {0x00}},                          // CW-R: the radio has it
        {{0x00, 0x00, 0x00, 0x00, 0x03}, {0x00, 0x70, 0x50, 0x00, 0x03}},
        {{0x00, 0x00, 0x00, 0x00, 0x05}, {0x00}},  // clarifier: taken
        {{0x00, 0x00, 0x00, 0x00, 0x42}, {}},      // unknown: no answer
        {{0x05, 0x00, 0x00, 0x00, 0x07}, {0xF0}},  // no such mode: refused
        {{0x88, 0x00, 0x00, 0x00, 0x07}, {0x00}},  // FM-N
        {{0x00, 0x00, 0x00, 0x00, 0x03}, {0x00, 0x70, 0x50, 0x00, 0x88}},
        {{0x00, 0x00, 0x00, 0x00, 0xBD}, {}},  // the FT-857 has no transmit meters
    };
    for (const auto& step : steps) {
        write(step.frame);
        const auto report = nextReport();
        ASSERT_TRUE(report);
        SCOPED_TRACE(report->line);
        EXPECT_TRUE(report->warnings.empty()) << report->warnings.front();
        EXPECT_EQ(line->read(step.answer.size()), step.answer);
        EXPECT_EQ(line->drain(std::chrono::milliseconds(20)), Bytes{}) << "nothing more";
    }
}

TEST_F(RigAlone, DecodesWithDummyBytesIgnoredAndReportsWhatItCannotTake) {
    EXPECT_EQ(send({0xFF, 0xFF, 0xFF, 0xFF, 0x02}).state.at("split"), "on");

    const RigReport unknown = send({0x00, 0x00, 0x00, 0x00, 0x42});
    EXPECT_NE(unknown.line.find("unknown opcode 42"), std::string::npos) << unknown.line;

    const RigReport mode = send({0x05, 0x00, 0x00, 0x00, 0x07});
    EXPECT_NE(mode.line.find("mode code 05"), std::string::npos) << mode.line;
    EXPECT_EQ(mode.state.at("a_mode"), "USB");

    for (const Bytes& bad :
         {Bytes{0x1A, 0x57, 0x25, 0x00, 0x01}, Bytes{0x14, 0x57, 0x25, 0x0F, 0x01},
          Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x01}}) {
        const RigReport report = send(bad);
        EXPECT_NE(report.line.find("not BCD"), std::string::npos) << report.line;
        EXPECT_EQ(report.state.at("a_hz"), "14250000");
    }
    EXPECT_EQ(line->drain(), (Bytes{0x00, 0xF0, 0xF0, 0xF0, 0xF0}))
        << "split on is taken, the bad mode and digits refused, the unknown opcode ignored";
}

TEST_F(RigAlone, LineSettingsTheRadioCannotReadAreGarbage) {
    const struct {
        const char* fault;
        RigLine::Settings settings;
    } cases[] = {
        {"9600 baud", {B9600, true, false, CS8}},
        {"38400 baud", {B38400, true, false, CS8}},
        {"1 stop bit", {B4800, false, false, CS8}},
        // Data bits and parity cannot be tried here: a Linux pseudo-terminal keeps 8 bits
        // without parity whatever a program asks for.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        line->apply(c.settings);
        const RigReport report = send({0x00, 0x00, 0x00, 0x00, 0x02});
        EXPECT_TRUE(report.warned(c.fault));
        EXPECT_TRUE(report.warned("the radio would see garbage"));
        EXPECT_EQ(report.state.at("split"), "off");
        EXPECT_EQ(line->drain(), Bytes{}) << "a garbled command is not acknowledged";
    }
    line->apply({});
    const RigReport report = send({0x00, 0x00, 0x00, 0x00, 0x02});
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_EQ(report.state.at("split"), "on");
}

TEST_F(RigAlone, ARateOptionMovesTheRadioToThatRate) {
    startRig({"--baud", "9600"}, {B9600, true, false, CS8});
    EXPECT_NE(rig->banner().find("9600 baud"), std::string::npos);
    EXPECT_TRUE(send({0x00, 0x00, 0x00, 0x00, 0x02}).warnings.empty());
    line->apply({});  // 4800 now
    EXPECT_TRUE(
        send({0x00, 0x00, 0x00, 0x00, 0x82}).warned("runs at 4800 baud, the radio at 9600"));
}

TEST_F(RigAlone, ALateByteDropsTheFrameSoFarAndStartsANewOne) {
    write({0x14, 0x57});
    // The radio says so once its time between bytes has passed without the next.
    const auto dropped = rig->nextLine();
    ASSERT_TRUE(dropped);
    EXPECT_NE(dropped->find("warning: 14 57 dropped"), std::string::npos) << *dropped;
    const RigReport report = send({0x00, 0x00, 0x00, 0x00, 0x02});
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
    EXPECT_EQ(report.bytes, "00 00 00 00 02");
    EXPECT_EQ(report.state.at("split"), "on");
    EXPECT_EQ(report.state.at("a_hz"), "14250000");
}

TEST_F(RigAlone, FramesCloserThanTheRadioTakesAreWarned) {
    line->write({0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x82});
    const auto first = rig->next();
    const auto second = rig->next();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->warned("may drop"));
    EXPECT_TRUE(second->warned("before the radio had answered it")) << second->line;
    EXPECT_EQ(line->read(2), (Bytes{0x00, 0x00})) << "both are taken all the same";
    // A program that waits for each answer is never warned, however quick it is.
    for (int i = 0; i < 5; ++i) {
        line->write({0x00, 0x00, 0x00, 0x00, 0x03});
        EXPECT_EQ(line->read(5).size(), 5u);
        const auto report = rig->next();
        ASSERT_TRUE(report);
        EXPECT_TRUE(report->warnings.empty()) << report->warnings.front();
    }
}

TEST_F(RigAlone, NoAckOptionKeepsSetCommandsSilentButReadsAnswered) {
    startRig({"--no-ack"});
    send({0x00, 0x00, 0x00, 0x00, 0x02});
    EXPECT_EQ(line->drain(), Bytes{});
    send({0x00, 0x00, 0x00, 0x00, 0x03});
    EXPECT_EQ(line->drain(), (Bytes{0x01, 0x42, 0x50, 0x00, 0x01}));
}

TEST_F(RigAlone, MetersComeFromOptionsAndLinesOnStandardInput) {
    startRig({"--model", "817", "--s-meter", "9", "--swr", "3"});
    EXPECT_NE(rig->banner().find("Virtual FT-817"), std::string::npos) << rig->banner();
    send({0x00, 0x00, 0x00, 0x00, 0xE7});
    EXPECT_EQ(line->read(1), Bytes{0x09});
    rig->process().writeLine("s-meter 12");
    const auto said = rig->nextLine();
    ASSERT_TRUE(said);
    EXPECT_NE(said->find("meters: S-meter 12"), std::string::npos) << *said;
    send({0x00, 0x00, 0x00, 0x00, 0xE7});
    EXPECT_EQ(line->read(1), Bytes{0x0C});
    send({0x00, 0x00, 0x00, 0x00, 0x08});
    EXPECT_EQ(line->read(1), Bytes{0x00});
    send({0x00, 0x00, 0x00, 0x00, 0xBD});
    EXPECT_EQ(line->read(2), (Bytes{0x62, 0x34})) << "power 6, ALC 2; SWR 3, modulation 4";
    rig->process().writeLine("swr 99");
    const auto refused = rig->nextLine();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("warning: \"swr 99\": a reading goes from 0 to 15"), std::string::npos)
        << *refused;
}

TEST_F(RigAlone, AnswersNobodyReadIsNotLeftForTheNextProgram) {
    send({0x00, 0x00, 0x00, 0x00, 0x02});  // its 00 stays unread, as the panel never reads
    line.reset();
    // The radio notices the port closed and forgets its answer; nothing it prints marks that.
    std::this_thread::sleep_for(300ms);
    line = std::make_unique<RigLine>(rig->port());
    EXPECT_EQ(line->drain(), Bytes{}) << "a real port that was closed has nothing waiting";
    send({0x00, 0x00, 0x00, 0x00, 0xE7});
    EXPECT_EQ(line->read(1), Bytes{0x05});
}

TEST_F(RigAlone, GarbageOnTheLineNeverStopsIt) {
    std::mt19937 random(857);
    Bytes noise(2000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    std::size_t accounted = 0;
    for (std::size_t at = 0; at < noise.size(); at += 100) {
        line->write(Bytes(noise.begin() + static_cast<long>(at),
                          noise.begin() + static_cast<long>(at + 100)));
        // Read what it reports, so that its output never fills the pipe and holds it up.
        while (const auto said = rig->nextLine(30ms)) accounted += bytesAccountedFor(*said);
    }
    // Every byte is in a frame's report or a drop, once the radio drops an unfinished frame.
    while (accounted < noise.size()) {
        const auto said = rig->nextLine();
        ASSERT_TRUE(said) << accounted << " of " << noise.size() << " bytes reported";
        accounted += bytesAccountedFor(*said);
    }
    EXPECT_EQ(accounted, noise.size());
    line->drain();
    line->write({0x00, 0x00, 0x00, 0x00, 0xE7});
    EXPECT_EQ(line->read(1), Bytes{0x05});
    const auto report = rig->next();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "00 00 00 00 E7");
}

TEST(RigProgram, StopsAfterTheFramesAskedFor) {
    RigProcess rig({"--frames", "2"});
    RigLine line(rig.port());
    line.write({0x00, 0x00, 0x00, 0x00, 0x02});
    ASSERT_TRUE(rig.next());
    line.write({0x00, 0x00, 0x00, 0x00, 0x82});
    ASSERT_TRUE(rig.next());
    const auto last = rig.nextLine();
    ASSERT_TRUE(last);
    EXPECT_NE(last->find("stopped after 2 frames"), std::string::npos) << *last;
    EXPECT_EQ(rig.process().waitExit(5s), 0);
}

TEST(RigProgram, EndsCleanlyOnInterruptAndTerminateAndTakesItsLinkAway) {
    for (const int stop_signal : {SIGINT, SIGTERM}) {
        const std::string link = testing::TempDir() + "tessaly-rig-link-" +
                                 std::to_string(getpid()) + "-" + std::to_string(stop_signal);
        RigProcess rig({"--link", link});
        char target[256] = {};
        ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
        EXPECT_EQ(std::string(target), rig.port());
        EXPECT_NE(rig.banner().find(link), std::string::npos);
        {
            RigLine line(link);  // the link opens the port
            line.write({0x00, 0x00, 0x00, 0x00, 0x02});
            ASSERT_TRUE(rig.next());
        }
        rig.process().signal(stop_signal);
        EXPECT_EQ(rig.process().waitExit(5s), 0);
        struct stat st {};
        EXPECT_NE(lstat(link.c_str(), &st), 0) << "the link is left behind";
    }
}

TEST(RigProgram, ReplacesAnOldLinkButNoOtherFile) {
    const std::string path = testing::TempDir() + "tessaly-rig-file-" + std::to_string(getpid());
    ASSERT_EQ(symlink("/nonexistent/old-port", path.c_str()), 0);
    {
        RigProcess rig({"--link", path});
        char target[256] = {};
        ASSERT_GT(readlink(path.c_str(), target, sizeof target - 1), 0);
        EXPECT_EQ(std::string(target), rig.port());
    }
    unlink(path.c_str());
    std::ofstream(path) << "keep me\n";
    ChildProcess refused(RIG_PATH, {"--link", path});
    EXPECT_EQ(refused.waitExit(5s), 1);
    std::string kept;
    std::getline(std::ifstream(path), kept);
    EXPECT_EQ(kept, "keep me");
    unlink(path.c_str());
}

TEST(RigProgram, RefusesAWrongCommandLine) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--baud", "19200"},
                                                 {"--baud", "48OO"},
                                                 {"--frames", "0"},
                                                 {"--frames"},
                                                 {"--link", ""},
                                                 {"--model", "897"},
                                                 {"--swr", "16"},
                                                 {"--s-meter"},
                                                 {"--colour"}}) {
        ChildProcess rig(RIG_PATH, args);
        EXPECT_EQ(rig.waitExit(5s), 2) << args[0];
    }
}

}  // namespace
}  // namespace e2e
