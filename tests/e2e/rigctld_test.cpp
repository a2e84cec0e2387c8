// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The radio held by Hamlib's rigctld, as in a station where WSJT-X or a logger shares it: the
// panel opens rigctld:// by name and its frames reach the virtual radio through rigctld while a
// second program polls beside it. And every way opening rigctld can fail, for real.
#include <gtest/gtest.h>
#include <signal.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

struct SharedRadio {
    // `rig_options`: more of the virtual radio's options, such as --no-ack.
    explicit SharedRadio(const char* rig_model, const char* hamlib_model,
                         std::vector<std::string> rig_options = {})
        : rig(std::make_unique<RigProcess>(withModel(rig_model, std::move(rig_options)))),
          daemon(std::make_unique<RigctldProcess>(rig->port(), hamlib_model)) {
        awaitOpeningFrames();
    }

    static std::vector<std::string> withModel(const char* model, std::vector<std::string> options) {
        options.insert(options.begin(), {"--model", model});
        return options;
    }

    // Opening the radio, Hamlib's FT-817 and FT-857 drivers swap the VFOs twice to learn which
    // is in use: those frames are rigctld's own, and come before the panel's.
    void awaitOpeningFrames() {
        for (int swaps = 0; swaps < 2;) {
            const auto report = rig->next();
            if (!report) throw std::runtime_error("rigctld did not open the radio");
            if (report->bytes == "00 00 00 00 81") ++swaps;
        }
    }

    std::optional<RigReport> nextPanelFrame() { return e2e::nextPanelFrame(*rig); }

    std::unique_ptr<RigProcess> rig;
    std::unique_ptr<RigctldProcess> daemon;
};

class RadioHeldByRigctld : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(RadioHeldByRigctld, EveryButtonArrivesWhileAnotherProgramPolls) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    SharedRadio radio(GetParam().first.c_str(), GetParam().second.c_str());
    RigctldPoller poller(radio.daemon->port());
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    const int before = poller.served();
    pressEveryButton(panel, *radio.rig);
    // The poller was served while the panel pressed, and goes on being served.
    const int during = poller.served();
    EXPECT_GT(during, before) << "the poller was not served while the panel pressed";
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (poller.served() < during + 2 && Clock::now() < deadline) radio.rig->next();
    EXPECT_GE(poller.served(), during + 2);
    EXPECT_EQ(poller.failed(), 0) << poller.lastFailure();
}

INSTANTIATE_TEST_SUITE_P(Models, RadioHeldByRigctld,
                         ::testing::Values(std::make_pair(std::string("857"), std::string("1022")),
                                           std::make_pair(std::string("817"), std::string("1020"))),
                         [](const auto& info) { return std::string("FT") + info.param.first; });

// The frames of the stress runs: every button that sets something but VFO A/B, so that every
// swap the radio sees is rigctld's own and every frame of the panels' must find VFO A in use.
std::vector<std::string> framesWithoutVfoSwap() {
    std::vector<std::string> frames;
    for (const auto& p : kEveryPress) {
        if (std::string(p.button) != "btnRigVfoAB") frames.push_back(p.bytes);
    }
    return frames;
}

std::vector<std::uint8_t> bytesOf(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at + 2 <= hex.size(); at += 3) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

// Whether `merged` is `a` and `b` shuffled together, each keeping its own order.
bool interleaves(const std::vector<std::string>& merged, const std::vector<std::string>& a,
                 const std::vector<std::string>& b) {
    if (merged.size() != a.size() + b.size()) return false;
    // can[j]: the first i + j frames of merged are the first i of a and the first j of b.
    std::vector<bool> can(b.size() + 1, false);
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 && j == 0) {
                can[0] = true;
                continue;
            }
            const std::string& next = merged[i + j - 1];
            const bool from_a = i > 0 && can[j] && a[i - 1] == next;
            const bool from_b = j > 0 && can[j - 1] && b[j - 1] == next;
            can[j] = from_a || from_b;
        }
    }
    return can[b.size()];
}

struct StressRun {
    const char* name;
    const char* rig_model;
    const char* hamlib_model;
    std::vector<std::string> rig_options;
    // The commands of the poller's round on one connection; none for one that starts rigctl
    // for each read.
    const char* poll_round;
    bool one_at_a_time;  // the round's commands each once the one before is answered
    // Both panels press at once, each on a thread of its own; else they take turns. A radio
    // that never answers holds rigctld 200 ms for each frame, so that two panels at once would
    // wait for each other past the write time-out.
    bool at_once;
    std::size_t presses_each;
    // The most frames that may reach the radio on VFO B. Where another client takes the radio
    // to VFO B in commands of its own, its V VFOB can run between the panel's question which
    // VFO and its frame (two commands, each under rigctld's lock on its own), how often
    // depending on how busy rigctld is and how the machine schedules the programs: there the
    // count is printed, and the bound only catches a panel that goes by VFO B throughout.
    std::size_t most_on_vfo_b;
};

void PrintTo(const StressRun& run, std::ostream* out) { *out << run.name; }

class TwoPanelsBesideAPoller : public ::testing::TestWithParam<StressRun> {};

// Two panels (two port objects, each its own rigctld client) press 100 times each while another
// program polls (25 times each where the radio is silent, at 200 ms a frame): every frame reaches
// the radio once, whole, each panel's in its order, with VFO A in use (no frame between the swaps
// of a read of VFO B, also where the poller takes the radio to VFO B and back in commands of its
// own), never closer to what came before than the radio takes, and every frequency the poller
// reads is one the radio had.
TEST_P(TwoPanelsBesideAPoller, EveryPressArrivesExactlyAndInOrderOnTheVfoInUse) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    const StressRun& run = GetParam();
    SharedRadio radio(run.rig_model, run.hamlib_model, run.rig_options);
    std::unique_ptr<RigctldPoller> connection;
    std::unique_ptr<RigctlPoller> processes;
    if (run.poll_round) {
        connection = std::make_unique<RigctldPoller>(radio.daemon->port(), run.poll_round,
                                                     run.one_at_a_time);
    } else {
        E2E_NEED_PROGRAM("/usr/bin/rigctl", "libhamlib-utils");
        processes = std::make_unique<RigctlPoller>(radio.daemon->port());
    }
    platform::Port panels[2];
    for (platform::Port& panel : panels) {
        const platform::LineResult opened =
            panel.open(QString::fromStdString(radio.daemon->name()), 4800);
        ASSERT_TRUE(opened.ok()) << qPrintable(opened.detail);
    }
    const std::size_t presses_each = run.presses_each;
    const std::vector<std::string> table = framesWithoutVfoSwap();
    std::vector<std::string> sequences[2];
    for (std::size_t i = 0; i < presses_each; ++i) {
        sequences[0].push_back(table[i % table.size()]);
        sequences[1].push_back(table[table.size() - 1 - i % table.size()]);
    }

    std::mutex failures_mutex;
    std::vector<std::string> failures;
    const auto press = [&](int which, std::size_t i) {
        const std::vector<std::uint8_t> frame = bytesOf(sequences[which][i]);
        const platform::LineResult written = panels[which].write(frame.data(), frame.size());
        if (!written.ok()) {
            const std::lock_guard<std::mutex> lock(failures_mutex);
            failures.push_back(std::to_string(which) + "/" + std::to_string(i) + ": " +
                               written.detail.toStdString());
        }
    };
    std::atomic<int> pressed{0};  // threads done pressing
    std::vector<std::thread> pressing;
    if (run.at_once) {
        for (int which : {0, 1}) {
            pressing.emplace_back([&, which] {
                for (std::size_t i = 0; i < presses_each; ++i) press(which, i);
                ++pressed;
            });
        }
    } else {
        pressing.emplace_back([&] {
            for (std::size_t i = 0; i < presses_each; ++i) {
                press(0, i);
                press(1, i);
            }
            ++pressed;
        });
    }

    std::vector<std::string> arrived;
    std::vector<std::string> on_vfo_b;
    // What the radio got before the first of them, for the failure's message.
    std::vector<std::string> recent, before_first_on_b;
    int swaps = 0;
    // The poller keeps the radio talking: the wait ends a few seconds after the panel's last
    // frame once both are done pressing, however many frames came.
    auto last_frame = Clock::now();
    while (arrived.size() < 2 * presses_each &&
           !(pressed == static_cast<int>(pressing.size()) &&
             Clock::now() > last_frame + std::chrono::seconds(3))) {
        const auto report = radio.rig->next();
        if (!report) break;
        EXPECT_FALSE(torn(*report)) << report->line;
        recent.push_back(report->line);
        if (recent.size() > 8) recent.erase(recent.begin());
        if (report->bytes == "00 00 00 00 81") {
            ++swaps;
            continue;
        }
        if (isPoll(report->bytes)) continue;
        last_frame = Clock::now();
        arrived.push_back(report->bytes);
        if (report->state.at("vfo") != "A") {
            if (on_vfo_b.empty()) before_first_on_b = recent;
            on_vfo_b.push_back(report->line);
        }
        EXPECT_FALSE(report->warned("may drop")) << report->warnings.front();
    }
    for (std::thread& t : pressing) t.join();
    EXPECT_TRUE(failures.empty()) << failures.size() << " failed, first "
                                  << (failures.empty() ? "" : failures.front());
    EXPECT_EQ(arrived.size(), 2 * presses_each) << "frames lost";
    EXPECT_TRUE(interleaves(arrived, sequences[0], sequences[1]))
        << "a frame came twice, out of its panel's order or not at all";
    std::cout << run.name << ": " << on_vfo_b.size() << " of " << arrived.size()
              << " frames on VFO B, " << swaps << " swaps by rigctld\n";
    std::string history;
    for (const std::string& line : before_first_on_b) history += "\n  " + line;
    EXPECT_LE(on_vfo_b.size(), run.most_on_vfo_b) << "frames on VFO B, the first after:" << history;
    if (!on_vfo_b.empty()) std::cout << "the first frame on VFO B, after:" << history << "\n";
    const int failed = connection ? connection->failed() : processes->failed();
    EXPECT_EQ(failed, 0) << (connection ? connection->lastFailure() : "");
    EXPECT_GT(connection ? connection->served() : processes->served(), 0);
    // A reply byte left for the poller shifts its read: 7.050 MHz would read as 70500.
    const std::set<std::string> had = {"14250000", "7050000", "145725000"};
    for (const std::string& hz :
         connection ? connection->frequencies() : processes->frequencies()) {
        EXPECT_EQ(had.count(hz), 1u) << "the poller read " << hz << " Hz";
    }
    if (!run.poll_round || std::string(run.poll_round) != RigctldPoller::kFrequencyModePtt) {
        EXPECT_GT(swaps, 0) << "rigctld never swapped the VFOs to read VFO B";
    }
}

// The pollers: one keeping one connection that reads VFO B inside one command (rigctld swaps
// the VFOs and back within it), one that sets VFO B, reads and sets VFO A as commands of their
// own, and one starting rigctl for each read. Two panels, 200 frames a run, measured on the
// FT-817 (the FT-857's swaps are shorter, and it fared better every time):
//   - without the question which VFO before each frame: 27 and 29 of 200 on VFO B beside the
//     latter two (Hamlib 4.5.4);
//   - with the VFO in use taken from one answer at Open: 37 to 77 of 200 in two runs of three
//     (the open came during the poller's excursion, and the panel went by VFO B from then on);
//   - with it learned from answers over 100 ms: on Hamlib 4.5.4 0 of 3200 idle, 1 of 2400 with
//     every core busy; on Hamlib 4.6.2, whose V VFOB holds rigctld 70 ms, 1 to 18 of 200 beside
//     the client that sets VFO B and back, 0 to 5 beside rigctl: each of them the other panel's
//     frame holding rigctld while this panel's frame and the client's V VFOB waited, and the
//     V VFOB going first. That window cannot be closed from a client; the bound of 50, a
//     quarter, lets it be and catches the worst of a panel that goes by the wrong VFO (which
//     tests/line checks against a scripted rigctld).
INSTANTIATE_TEST_SUITE_P(
    Radios, TwoPanelsBesideAPoller,
    ::testing::Values(
        StressRun{"Acknowledging",
                  "857",
                  "1022",
                  {},
                  RigctldPoller::kWithTheOtherVfo,
                  false,
                  true,
                  100,
                  0},
        StressRun{"Silent",
                  "857",
                  "1022",
                  {"--no-ack"},
                  RigctldPoller::kFrequencyModePtt,
                  false,
                  false,
                  25,
                  0},
        StressRun{"FT857VfoBAndBack",
                  "857",
                  "1022",
                  {},
                  RigctldPoller::kVfoBAndBack,
                  true,
                  true,
                  100,
                  50},
        StressRun{"FT817VfoBAndBack",
                  "817",
                  "1020",
                  {},
                  RigctldPoller::kVfoBAndBack,
                  true,
                  true,
                  100,
                  50},
        StressRun{"FT857RigctlPerRead", "857", "1022", {}, nullptr, false, true, 100, 50},
        StressRun{"FT817RigctlPerRead", "817", "1020", {}, nullptr, false, true, 100, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// rigctld keeps nothing of a session: once it is back, the next press starts a new one by
// itself. Meanwhile each press says why it failed now, and none of them reaches the radio later.
TEST(RigctldGoesAway, ThePressAfterItCameBackGoesWithoutCloseAndOpen) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    SharedRadio radio("857", "1022");
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm").rfind("ok", 0), 0u);
    ASSERT_TRUE(radio.nextPanelFrame());

    radio.daemon->kill();
    EXPECT_EQ(panel.press("btnRigModeCw"),
              "ok Write failed (the server closed the connection): command not sent");
    EXPECT_EQ(panel.press("btnRigModeCw"),
              "ok Write failed (connection refused): command not sent");
    radio.daemon->start();
    radio.awaitOpeningFrames();
    // The failure gives way to what the box held before, as after any failed command.
    EXPECT_EQ(panel.press("btnRigModeDig"), "ok Port is openned");
    const auto report = radio.nextPanelFrame();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "0A 00 00 00 07") << "a press made while rigctld was away came late";
}

// rigctld ended while it holds the panel's frame (the radio does not acknowledge, so rigctld
// waits 200 ms for it after writing the frame): the frame reached the radio, and the press must
// not say "not sent". (rigctld 4.6 ends on SIGTERM only once its clients have gone: there it
// answers, and the press is sent.) The next press, with rigctld back, goes again.
TEST(RigctldEndsMidCommand, ThePressSaysTheCommandMayStillReachTheRadioAndItDid) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    for (const int signal_number : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal_number == SIGKILL ? "SIGKILL" : "SIGTERM");
        SharedRadio radio("857", "1022", {"--no-ack"});
        PanelProcess panel;
        ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
        panel.send("press btnRigModeCw");
        const auto report = radio.nextPanelFrame();
        ASSERT_TRUE(report) << "rigctld never wrote the frame";
        radio.daemon->signal(signal_number);
        const std::string answer = panel.answer();
        EXPECT_EQ(report->bytes, "02 00 00 00 07");
        EXPECT_TRUE(answer == "ok Port is openned" ||
                    answer ==
                        "ok Write failed (the server closed the connection): the command "
                        "may still reach the radio")
            << answer;
        std::cout << (signal_number == SIGKILL ? "SIGKILL" : "SIGTERM") << ": " << answer << "\n";
        radio.daemon->kill();
        radio.daemon->start();
        radio.awaitOpeningFrames();
        EXPECT_EQ(panel.press("btnRigModeFm"), "ok Port is openned");
        const auto next = radio.nextPanelFrame();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->bytes, "08 00 00 00 07");
    }
}

// rigctld restarted while the panel sat idle: the panel finds its session gone only at the next
// press, before any of the frame went to it, so that press starts a new session and its frame
// goes (as a rigctld that ends in order after its command does, Hamlib 4.6's on SIGTERM).
TEST(RigctldRestartedWhileIdle, TheNextPressGoesInANewSession) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    SharedRadio radio("857", "1022");
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm"), "ok Port is openned");
    ASSERT_TRUE(radio.nextPanelFrame());
    radio.daemon->kill();
    radio.daemon->start();
    radio.awaitOpeningFrames();
    EXPECT_EQ(panel.press("btnRigModeCw"), "ok Port is openned");
    const auto report = radio.nextPanelFrame();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "02 00 00 00 07");
}

// A rigctld that hangs (stopped here) does not answer which VFO the radio is on, asked before
// the frame: the frame never leaves, the press says so, and nothing reaches the radio when
// rigctld goes on. The press after that starts a new session. A rigctld that stops once it has
// the frame in hand is the network fault tests' (its answer cut off): that one may still run.
TEST(RigctldHangs, APressBeforeTheFrameLeftSaysNotSentAndTheNextGoesOnceItGoesOn) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    SharedRadio radio("857", "1022");
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    radio.daemon->signal(SIGSTOP);
    EXPECT_EQ(panel.press("btnRigModeCw"), "ok Write timed out: command not sent");
    radio.daemon->signal(SIGCONT);
    while (const auto later = radio.rig->next(std::chrono::milliseconds(700))) {
        EXPECT_TRUE(isPoll(later->bytes)) << later->line;
    }
    EXPECT_EQ(panel.press("btnRigModeFm"), "ok Port is openned");
    const auto report = radio.nextPanelFrame();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "08 00 00 00 07");
}

TEST(OpeningRigctld, EachFailureSaysWhyAndTheWindowGoesOn) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    PanelProcess panel;
    const std::string closed = "rigctld://127.0.0.1:" + std::to_string(freeLoopbackPort());
    OtherServer silent("");
    OtherServer ssh("SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n");
    const std::string silent_name = "rigctld://127.0.0.1:" + std::to_string(silent.port());
    const std::string ssh_name = "rigctld://127.0.0.1:" + std::to_string(ssh.port());
    // A rigctld that asks for a password refuses the check before any frame.
    RigProcess locked_rig;
    RigctldProcess locked(locked_rig.port(), "1022", {"-A", "secret"});
    const struct {
        std::string name;
        std::string status;  // how the status text starts
    } cases[] = {
        {closed, "Can't open " + testsupport::typedName(closed) + ": connection refused"},
        {"rigctld://no-such-radio.invalid",
         "Can't open rigctld://no-such-radio.invalid: no such host"},
        {silent_name,
         "Can't open " + testsupport::typedName(silent_name) + ": no answer within 3 s"},
        {ssh_name, "Can't open " + testsupport::typedName(ssh_name) +
                       ": the server is not rigctld (it said \"SSH-2.0-OpenSSH_9.2p1 Debian-2\")"},
        {locked.name(), "Can't open " + testsupport::typedName(locked.name()) +
                            ": rigctld answered RPRT -19 (security error password not provided or "
                            "crypto failure)"},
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
    // The locked rigctld's radio got only rigctld's own opening reads and VFO swaps.
    while (const auto report = locked_rig.next(std::chrono::milliseconds(300))) {
        EXPECT_TRUE(isPoll(report->bytes) || report->bytes == "00 00 00 00 81") << report->line;
    }
    // Still working: a radio behind rigctld opens after all that.
    SharedRadio radio("857", "1022");
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm").rfind("ok", 0), 0u);
    const auto report = radio.nextPanelFrame();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "08 00 00 00 07");
}

}  // namespace
}  // namespace e2e
