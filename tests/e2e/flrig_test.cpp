// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The radio held by flrig, as in a station where fldigi or WSJT-X share it over XML-RPC: the
// panel opens flrig:// by name (flrig's own port, in this test's own network namespace) and its
// frames reach the virtual radio through flrig while flrig polls it. And the ways opening flrig
// can fail, for real.
#include <gtest/gtest.h>
#include <signal.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "flrig_process.h"
#include "line/port.h"
#include "loopback_ports.h"
#include "other_server.h"
#include "panel_process.h"
#include "peer_program.h"
#include "rig_peers.h"
#include "rig_process.h"
#include "rigctld_process.h"
#include "typed_name.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> rigArguments(const char* rig_model, bool acknowledges) {
    std::vector<std::string> args{"--model", rig_model};
    if (!acknowledges) args.push_back("--no-ack");
    return args;
}

struct RadioHeldByFlrig {
    RadioHeldByFlrig(const char* rig_model, const char* xcvr, bool acknowledges = true)
        : rig(std::make_unique<RigProcess>(rigArguments(rig_model, acknowledges))),
          flrig(std::make_unique<FlrigProcess>(rig->port(), xcvr)) {
        awaitPolling();
    }

    // flrig reads the radio through once it has started, then polls it; its server names the
    // radio only after that first reading.
    void awaitPolling() {
        for (int polls = 0; polls < 3;) {
            const auto report = rig->next(std::chrono::seconds(30));
            if (!report) throw std::runtime_error("flrig did not poll the radio");
            if (report->bytes.size() == 14 && report->bytes.substr(12) == "E7") ++polls;
        }
    }

    std::unique_ptr<RigProcess> rig;
    std::unique_ptr<FlrigProcess> flrig;
};

class ThroughFlrig : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(ThroughFlrig, EveryButtonArrivesWhileFlrigPolls) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    RadioHeldByFlrig radio(GetParam().first.c_str(), GetParam().second.c_str());
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.flrig->name()), "Port is openned");
    pressEveryButton(panel, *radio.rig);
    // flrig goes on polling, each poll answered and whole.
    int polls = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (polls < 3 && Clock::now() < deadline) {
        const auto report = radio.rig->next();
        ASSERT_TRUE(report);
        EXPECT_FALSE(torn(*report)) << report->line;
        if (isPoll(report->bytes)) ++polls;
    }
    EXPECT_EQ(polls, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ThroughFlrig,
    ::testing::Values(std::make_pair(std::string("857"), std::string("FT-857D")),
                      std::make_pair(std::string("817"), std::string("FT-817"))),
    [](const auto& info) { return std::string("FT") + info.param.first; });

std::vector<std::uint8_t> frameOf(const std::string& hex) {
    std::vector<std::uint8_t> frame;
    for (std::size_t at = 0; at < hex.size(); at += 3) {
        frame.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(at, 2), nullptr, 16)));
    }
    return frame;
}

struct FlrigRadio {
    const char* rig_model;
    const char* xcvr;
    bool acknowledges;
};

void PrintTo(const FlrigRadio& radio, std::ostream* out) {
    *out << radio.xcvr << (radio.acknowledges ? "" : " --no-ack");
}

class FlrigPacing : public ::testing::TestWithParam<FlrigRadio> {};

// One operator at two panels (two port objects here): runs of ten presses as fast as the panel
// takes them in one, then a turn to the other, while flrig polls the radio all along. Every frame
// reaches the radio exactly and in order, and none so soon after the panel's frame before it
// that the radio may drop it, though flrig holds a frame while its own poll has the line.
TEST_P(FlrigPacing, TwoHundredPressesFromTwoPortsReachTheRadioInOrderAndSpaced) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    RadioHeldByFlrig radio(GetParam().rig_model, GetParam().xcvr, GetParam().acknowledges);
    platform::Port ports[2];
    for (platform::Port& port : ports) {
        ASSERT_TRUE(port.open(QString::fromStdString(radio.flrig->name()), 4800).ok());
    }
    constexpr int kPresses = 200;
    constexpr int kRun = 10;

    // The radio's log is read while the presses go on, so that it never waits for its reader.
    struct Arrived {
        std::string bytes, line;
        std::vector<std::string> warnings;
        bool torn = false;
    };
    std::vector<Arrived> arrived;
    int polls = 0;
    int polls_warned = 0;
    std::thread reader([&] {
        while (arrived.size() < kPresses) {
            const auto report = radio.rig->next(std::chrono::seconds(10));
            if (!report) return;
            if (isPoll(report->bytes)) {
                ++polls;
                if (!report->warnings.empty()) ++polls_warned;
                if (!torn(*report)) continue;
            }
            arrived.push_back({report->bytes, report->line, report->warnings, torn(*report)});
        }
    });
    std::vector<std::string> sent;
    for (int i = 0; i < kPresses; ++i) {
        if (i > 0 && i % kRun == 0) std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const std::string bytes = kEveryPress[i % std::size(kEveryPress)].bytes;
        const std::vector<std::uint8_t> frame = frameOf(bytes);
        const platform::LineResult written =
            ports[(i / kRun) % 2].write(frame.data(), frame.size());
        EXPECT_TRUE(written.ok()) << "press " << i << ": " << written.detail.toStdString();
        sent.push_back(bytes);
    }
    reader.join();

    ASSERT_EQ(arrived.size(), sent.size()) << "the radio got fewer frames than were sent";
    std::vector<long> gaps_in_runs;
    long least_after_frequency = -1;  // the shortest gap after a set-frequency frame
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        SCOPED_TRACE(arrived[i].line);
        EXPECT_FALSE(arrived[i].torn);
        EXPECT_EQ(arrived[i].bytes, sent[i]) << "frame " << i;
        for (const std::string& warning : arrived[i].warnings) ADD_FAILURE() << warning;
        if (i > 0 && i % kRun != 0) {
            const long gap =
                static_cast<long>(stampOf(arrived[i].line) - stampOf(arrived[i - 1].line));
            gaps_in_runs.push_back(gap);
            if (arrived[i - 1].bytes.substr(12) == "01" &&
                (least_after_frequency < 0 || gap < least_after_frequency)) {
                least_after_frequency = gap;
            }
        }
    }
    // The measure: how far apart the radio's log shows the panel's frames within the runs.
    std::sort(gaps_in_runs.begin(), gaps_in_runs.end());
    ASSERT_FALSE(gaps_in_runs.empty());
    std::cout << "FT-" << GetParam().rig_model << (GetParam().acknowledges ? "" : " --no-ack")
              << ": " << gaps_in_runs.size()
              << " gaps between the panel's frames at the radio: min " << gaps_in_runs.front()
              << " ms, median " << gaps_in_runs[gaps_in_runs.size() / 2] << " ms, max "
              << gaps_in_runs.back() << " ms (after a set-frequency frame " << least_after_frequency
              << " ms at least); flrig polled " << polls << " times meanwhile, " << polls_warned
              << " of its polls warned\n";
    EXPECT_GT(polls, 0) << "flrig did not poll while the panel sent";
}

INSTANTIATE_TEST_SUITE_P(Models, FlrigPacing,
                         ::testing::Values(FlrigRadio{"857", "FT-857D", true},
                                           FlrigRadio{"817", "FT-817", false}),
                         [](const auto& info) {
                             return std::string("FT") + info.param.rig_model +
                                    (info.param.acknowledges ? "" : "NoAck");
                         });

int flrigMajorVersion();

// flrig keeps nothing between calls: each press calls it anew, so once it is back the next press
// goes without Close and Open; meanwhile each press says why it failed now.
TEST(FlrigGoesAway, ThePressAfterItCameBackGoesWithoutCloseAndOpen) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    RadioHeldByFlrig radio("857", "FT-857D");
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.flrig->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm").rfind("ok", 0), 0u);
    ASSERT_TRUE(nextPanelFrame(*radio.rig));

    radio.flrig->kill();
    EXPECT_EQ(panel.press("btnRigModeCw"),
              "ok Write failed (connection refused): command not sent");
    radio.flrig->start();
    radio.awaitPolling();
    EXPECT_EQ(panel.press("btnRigModeCw"), "ok Port is openned");
    const auto report = nextPanelFrame(*radio.rig);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "02 00 00 00 07");
}

// flrig with its radio gone (the radio's program killed, its line closed): flrig 1.4.7 and 2.0
// answer OK to every frame as before (their version, transceiver and rig.get_info answer as
// before too). The open's note says what flrig cannot tell at a press; a press that flrig does
// refuse says so; nothing reaches a radio either way. Only a read that the radio would answer
// tells, and the next Open asks one: it fails, saying the radio does not answer.
TEST(FlrigLosesItsRadio, TheOpenSaysFlrigCannotTellAndNoPressIsLost) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    RadioHeldByFlrig radio("857", "FT-857D");
    platform::Port port;
    const platform::LineResult opened =
        port.open(QString::fromStdString(radio.flrig->name()), 4800);
    ASSERT_TRUE(opened.ok()) << qPrintable(opened.detail);
    EXPECT_TRUE(opened.note.contains(QStringLiteral("cannot tell whether the radio took it")))
        << qPrintable(opened.note);
    radio.rig->process().signal(SIGKILL);
    radio.rig->process().waitExit(std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::vector<std::uint8_t> frame = frameOf("02 00 00 00 07");
    int reported_sent = 0;
    for (int press = 0; press < 5; ++press) {
        const platform::LineResult written = port.write(frame.data(), frame.size());
        if (written.ok()) ++reported_sent;
        EXPECT_FALSE(written.may_still_arrive) << qPrintable(written.detail);
    }
    std::cout << "flrig " << flrigMajorVersion() << ": " << reported_sent
              << " of 5 presses to a lost radio reported sent\n";
    port.close();
    // Open asks the radio through flrig, and flrig can tell there that none answers.
    const platform::LineResult reopened =
        port.open(QString::fromStdString(radio.flrig->name()), 4800);
    EXPECT_EQ(reopened.error, platform::LineError::OpenFailed);
    EXPECT_EQ(reopened.detail.toStdString(), "the radio behind flrig does not answer");
    EXPECT_FALSE(port.isOpen());
}

// The first number of `flrig --version` ("Version: 1.4.7").
int flrigMajorVersion() {
    ChildProcess version("/usr/bin/flrig", {"--version"});
    const auto line = version.readLine(std::chrono::seconds(10));
    version.waitExit(std::chrono::seconds(5));
    const std::string head = "Version: ";
    if (!line || line->rfind(head, 0) != 0) return 0;
    return std::stoi(line->substr(head.size()));
}

// A frame whose call went out but got no answer within the write's limit: the panel cannot tell
// whether flrig will still write it, and says so. What the radio gets afterwards is what the text
// warned of: the frame at most once, or (when flrig was only waiting for a silent radio, its
// poll holding the line past the limit) exactly once, once flrig gives up waiting. flrig 2 does
// not hold a frame behind a poll of a silent radio: there every press is answered in time and
// reaches the radio once, as its text says.
TEST(FlrigTimesOut, APressSaysTheFrameMayStillReachTheRadioAndItDoesAtMostOnce) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    const struct {
        const char* what;
        bool stop_flrig;  // else the radio stops answering
        int least, most;  // how often the frame reaches the radio afterwards
    } cases[] = {
        {"flrig hangs", true, 0, 1},
        {"the radio goes silent under flrig's poll", false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RadioHeldByFlrig radio("857", "FT-857D");
        PanelProcess panel;
        ChildProcess& stopped = c.stop_flrig ? radio.flrig->process() : radio.rig->process();
        // The press may still find flrig between two polls: then it goes through, and the
        // next round tries again.
        bool timed_out = false;
        const bool must_time_out = c.stop_flrig || flrigMajorVersion() < 2;
        for (int round = 0; round < 5 && !timed_out; ++round) {
            ASSERT_EQ(panel.open(radio.flrig->name()), "Port is openned");
            stopped.signal(SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::string answer = panel.press("btnRigModeCw");
            stopped.signal(SIGCONT);
            timed_out = answer == "ok Write timed out: the command may still reach the radio";
            if (!timed_out) {
                EXPECT_EQ(answer, "ok Port is openned");
            }
            int arrived = 0;
            const auto deadline = Clock::now() + std::chrono::seconds(3);
            while (Clock::now() < deadline) {
                const auto report = radio.rig->next(std::chrono::milliseconds(300));
                if (!report || isPoll(report->bytes)) continue;
                EXPECT_EQ(report->bytes, "02 00 00 00 07") << report->line;
                ++arrived;
            }
            EXPECT_GE(arrived, timed_out ? c.least : 1) << answer;
            EXPECT_LE(arrived, timed_out ? c.most : 1) << answer;
            panel.press("btnCloseComPort");
        }
        if (must_time_out) {
            EXPECT_TRUE(timed_out) << "flrig answered every press in time";
        }
    }
}

TEST(OpeningFlrig, EachFailureSaysWhyAndTheWindowGoesOn) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    PanelProcess panel;
    OtherServer silent("");
    OtherServer ssh("SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n");
    // A web server that is not an XML-RPC server: Python's, which refuses POST.
    const int web_port = freeLoopbackPort();
    ChildProcess web("/usr/bin/python3",
                     {"-m", "http.server", "--bind", "127.0.0.1", std::to_string(web_port)});
    const auto web_deadline = Clock::now() + std::chrono::seconds(10);
    while (!acceptsConnections(web_port) && Clock::now() < web_deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto at = [](int port) { return "flrig://127.0.0.1:" + std::to_string(port); };
    const struct {
        std::string name;
        std::string status;  // how the status text starts
    } cases[] = {
        {"flrig://127.0.0.1", "Can't open flrig://127.0.0.1: connection refused"},
        {"flrig://no-such-radio.invalid", "Can't open flrig://no-such-radio.invalid: no such host"},
        {at(silent.port()),
         "Can't open " + testsupport::typedName(at(silent.port())) + ": no answer within 3 s"},
        {at(ssh.port()), "Can't open " + testsupport::typedName(at(ssh.port())) +
                             ": the server is not flrig (it said \"SSH-2.0-OpenSSH_9.2p1 "
                             "Debian-2\")"},
        {at(web_port), "Can't open " + testsupport::typedName(at(web_port)) +
                           ": the server is not flrig (it said \"HTTP/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string status = panel.open(c.name);
        if (c.name.ends_with(".invalid") && status.ends_with(": no answer within 3 s")) {
            // A name server that let one query go unanswered (a lost datagram, asked again only
            // after 5 s) is asked once more: a look-up that never ends fails both times.
            status = panel.open(c.name);
        }
        EXPECT_EQ(status.rfind(c.status, 0), 0u) << status;
    }
    web.signal(SIGTERM);
    // Still working: a radio behind flrig opens after all that.
    RadioHeldByFlrig radio("857", "FT-857D");
    ASSERT_EQ(panel.open(radio.flrig->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm").rfind("ok", 0), 0u);
    const auto report = nextPanelFrame(*radio.rig);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "08 00 00 00 07");
}

TEST(OpeningFlrig, AFreshFlrigWithoutATransceiverIsRefused) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    FlrigProcess flrig("", "");
    // flrig 1.4.7 serves nothing until a transceiver is chosen; flrig 2 serves, naming it NONE,
    // and would take every frame and send it nowhere.
    const bool serves = flrigMajorVersion() >= 2;
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (serves && !flrig.listening() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    PanelProcess panel;
    const std::string why = serves ? "flrig has no transceiver configured" : "connection refused";
    EXPECT_EQ(panel.open(flrig.name()),
              "Can't open " + testsupport::typedName(flrig.name()) + ": " + why);
}

}  // namespace
}  // namespace e2e
