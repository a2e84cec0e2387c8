// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The radio held by flrig, as in a station where fldigi or WSJT-X share it over XML-RPC: the
// panel opens flrig:// by name (flrig's own port, in this test's own network namespace) and its
// frames reach the virtual radio through flrig while flrig polls it. And the ways opening flrig
// can fail, for real.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "child_process.h"
#include "flrig_process.h"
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

struct RadioHeldByFlrig {
    RadioHeldByFlrig(const char* rig_model, const char* xcvr)
        : rig(std::make_unique<RigProcess>(std::vector<std::string>{"--model", rig_model})),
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

TEST(FlrigGoesAway, WritesFailUntilClosedAndOpenedAgainstTheRestartedServer) {
    E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
    E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
    RadioHeldByFlrig radio("857", "FT-857D");
    PanelProcess panel;
    ASSERT_EQ(panel.open(radio.flrig->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeFm").rfind("ok", 0), 0u);
    ASSERT_TRUE(nextPanelFrame(*radio.rig));

    radio.flrig->kill();
    const std::string failed = panel.press("btnRigModeCw");
    EXPECT_EQ(failed.rfind("ok Write failed (", 0), 0u) << failed;
    EXPECT_NE(failed.find("): close and open the port"), std::string::npos) << failed;
    radio.flrig->start();
    radio.awaitPolling();
    panel.press("btnCloseComPort");
    ASSERT_EQ(panel.open(radio.flrig->name()), "Port is openned");
    ASSERT_EQ(panel.press("btnRigModeCw").rfind("ok", 0), 0u);
    const auto report = nextPanelFrame(*radio.rig);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->bytes, "02 00 00 00 07");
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
        {at(silent.port()), "Can't open " + at(silent.port()) + ": no answer within 3 s"},
        {at(ssh.port()), "Can't open " + at(ssh.port()) +
                             ": the server is not flrig (it said \"SSH-2.0-OpenSSH_9.2p1 "
                             "Debian-2\")"},
        {at(web_port), "Can't open " + at(web_port) + ": the server is not flrig (it said \"HTTP/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string status = panel.open(c.name);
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

}  // namespace
}  // namespace e2e
