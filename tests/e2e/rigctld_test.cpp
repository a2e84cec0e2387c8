// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The radio held by Hamlib's rigctld, as in a station where WSJT-X or a logger shares it: the
// panel opens rigctld:// by name and its frames reach the virtual radio through rigctld while a
// second program polls beside it. And every way opening rigctld can fail, for real.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "loopback_ports.h"
#include "other_server.h"
#include "panel_process.h"
#include "peer_program.h"
#include "rig_peers.h"
#include "rig_process.h"
#include "rigctld_process.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

struct SharedRadio {
    explicit SharedRadio(const char* rig_model, const char* hamlib_model)
        : rig(std::make_unique<RigProcess>(std::vector<std::string>{"--model", rig_model})),
          daemon(std::make_unique<RigctldProcess>(rig->port(), hamlib_model)) {
        awaitOpeningFrames();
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

TEST(RigctldGoesAway, WritesFailUntilClosedAndOpenedAgainstTheRestartedServer) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    SharedRadio radio("857", "1022");
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm").rfind("ok", 0), 0u);
    ASSERT_TRUE(radio.nextPanelFrame());

    radio.daemon->kill();
    EXPECT_EQ(panel.press("btnRigModeCw"),
              "ok Write failed (the server closed the connection): close and open the port");
    radio.daemon->start();
    radio.awaitOpeningFrames();
    panel.press("btnCloseComPort");
    ASSERT_EQ(panel.open(radio.daemon->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeCw").rfind("ok", 0), 0u);
    const auto report = radio.nextPanelFrame();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "02 00 00 00 07");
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
        {closed, "Can't open " + closed + ": connection refused"},
        {"rigctld://no-such-radio.invalid",
         "Can't open rigctld://no-such-radio.invalid: no such host"},
        {silent_name, "Can't open " + silent_name + ": no answer within 3 s"},
        {ssh_name, "Can't open " + ssh_name +
                       ": the server is not rigctld (it said \"SSH-2.0-OpenSSH_9.2p1 Debian-2\")"},
        {locked.name(), "Can't open " + locked.name() +
                            ": rigctld answered RPRT -19 (security error password not provided or "
                            "crypto failure)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string status = panel.open(c.name);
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
