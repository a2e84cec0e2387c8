// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radio on another machine: the virtual radio behind a real ser2net on loopback, the panel
// opening the server by name. ser2net holds the radio's line at another rate and with 1 stop bit,
// so a frame reaches the radio readable only when the panel's own settings reached the far port.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>

#include "cat/commands.h"
#include "every_press.h"
#include "line/control_lines.h"
#include "line/port.h"
#include "modem_line_trace.h"
#include "panel_process.h"
#include "peer_program.h"
#include "press_and_read.h"
#include "rig_process.h"
#include "ser2net_process.h"
#include "typed_name.h"

namespace e2e {
namespace {

// What the radio says of a line whose settings are not its own.
constexpr const char* kGarbage = "the radio would see garbage";

class RadioBehindServer : public ::testing::Test {
protected:
    RigReport pressAndRead(const std::string& button) {
        return e2e::pressAndRead(*panel, *rig, button);
    }

    void SetUp() override {
        E2E_NEED_PROGRAM(SER2NET_PATH, "ser2net");
        rig = std::make_unique<RigProcess>();
        server = std::make_unique<Ser2netProcess>(rig->port(), "38400n81");
        panel = std::make_unique<PanelProcess>();
    }

    // Declared in this order so the panel leaves first, then the server, then the radio.
    std::unique_ptr<RigProcess> rig;
    std::unique_ptr<Ser2netProcess> server;
    std::unique_ptr<PanelProcess> panel;
};

TEST_F(RadioBehindServer, EveryButtonArrivesAsOnALocalPort) {
    ASSERT_EQ(panel->open(server->rfc2217Name()), "Port is openned");
    for (const auto& p : kEveryPress) {
        SCOPED_TRACE(p.button);
        const RigReport report = pressAndRead(p.button);
        EXPECT_EQ(report.bytes, p.bytes) << report.line;
        EXPECT_FALSE(report.warned(kGarbage)) << report.line;
    }
    panel->type("txtRigFreq", "7074");
    const RigReport report = pressAndRead("btnRigSetFreq");
    EXPECT_FALSE(report.warned(kGarbage)) << report.line;
    EXPECT_EQ(report.state.at("b_hz"), "7074000") << report.line;  // VFO B is in use now
    EXPECT_EQ(report.state.at("vfo"), "B");
}

TEST_F(RadioBehindServer, TheRateTypedReachesTheFarPort) {
    ASSERT_EQ(panel->open(server->rfc2217Name(), "9600"), "Port is openned");
    const RigReport garbled = pressAndRead("btnRigModeFm");
    EXPECT_TRUE(garbled.warned("the line runs at 9600 baud, the radio at 4800")) << garbled.line;
    EXPECT_FALSE(garbled.warned("stop bit")) << "the 2 stop bits were set all the same";
    EXPECT_EQ(garbled.state.at("a_mode"), "USB");

    panel->press("btnCloseComPort");
    ASSERT_EQ(panel->open(server->rfc2217Name(), "4800"), "Port is openned");
    const RigReport taken = pressAndRead("btnRigModeFm");
    EXPECT_FALSE(taken.warned(kGarbage)) << taken.line;
    EXPECT_EQ(taken.state.at("a_mode"), "FM");
}

TEST_F(RadioBehindServer, TheRawFormKeepsTheServersOwnSettings) {
    // At ser2net's 38400 and 1 stop bit, whatever rate the panel was given.
    ASSERT_EQ(panel->open(server->rawName(), "4800"), "Port is openned");
    const RigReport garbled = pressAndRead("btnRigModeCw");
    EXPECT_TRUE(garbled.warned("the line runs at 38400 baud")) << garbled.line;
    EXPECT_TRUE(garbled.warned("1 stop bit"));
    panel->press("btnCloseComPort");

    // A server set up for the radio carries the frames as they are.
    panel.reset();
    server = std::make_unique<Ser2netProcess>(rig->port(), "4800n82");
    panel = std::make_unique<PanelProcess>();
    ASSERT_EQ(panel->open(server->rawName(), "4800"), "Port is openned");
    for (const char* button : {"btnRigModeCw", "btnRigSplitOn", "btnRigSetFreq"}) {
        const RigReport report = pressAndRead(button);
        EXPECT_FALSE(report.warned(kGarbage)) << report.line;
    }
    EXPECT_EQ(rig->next(std::chrono::milliseconds(300)), std::nullopt) << "nothing more";
}

TEST_F(RadioBehindServer, TelnetAskedOfARawPortGetsNoAnswerAndTheRadioNoFrame) {
    std::string raw_as_telnet = server->rawName();
    raw_as_telnet.replace(0, 3, "rfc2217");
    EXPECT_EQ(panel->open(raw_as_telnet),
              "Can't open " + testsupport::typedName(raw_as_telnet) + ": no answer within 3 s");
    EXPECT_EQ(panel->press("btnRigModeFm"), "ok Port Not Opened");
    // The offer to control the port reached the radio as three stray bytes, never as a command.
    EXPECT_EQ(rig->next(std::chrono::milliseconds(500)), std::nullopt);
}

TEST_F(RadioBehindServer, AServerThatGoesAwayAndComesBack) {
    ASSERT_EQ(panel->open(server->rfc2217Name()), "Port is openned");
    EXPECT_EQ(pressAndRead("btnRigLock").bytes, "00 00 00 00 00");

    server->stop();
    EXPECT_EQ(panel->press("btnRigUnlock"),
              "ok Write failed (the server closed the connection): close and open the port");
    // The press after says the line was given up before, not that the server went away now.
    EXPECT_EQ(panel->press("btnRigModeFm"),
              "ok Write failed (given up after an earlier write: the server closed the "
              "connection): close and open the port");
    // While it is down, Open says why and leaves the port closed.
    EXPECT_EQ(panel->press("btnCloseComPort"), "ok Port closed");
    EXPECT_EQ(
        panel->open(server->rfc2217Name()),
        "Can't open " + testsupport::typedName(server->rfc2217Name()) + ": connection refused");
    EXPECT_EQ(panel->press("btnRigModeFm"), "ok Port Not Opened");

    server->start();
    ASSERT_EQ(panel->open(server->rfc2217Name()), "Port is openned");
    const RigReport report = pressAndRead("btnRigUnlock");
    EXPECT_EQ(report.bytes, "00 00 00 00 80") << "nothing pressed while it was down comes now";
    EXPECT_FALSE(report.warned(kGarbage)) << report.line;
    EXPECT_EQ(report.state.at("a_mode"), "USB");
}

int countEntries(const char* directory) {
    int count = 0;
    if (DIR* dir = opendir(directory)) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') ++count;
        }
        closedir(dir);
    }
    return count;
}

TEST(SerialServerSessions, AThousandOpensAndClosesLeaveNothingBehind) {
    E2E_NEED_PROGRAM(SER2NET_PATH, "ser2net");
    RigProcess rig;
    Ser2netProcess server(rig.port(), "38400n81");
    // Half the sessions by name, so that the look-ups are counted too.
    const QString by_address = QString::fromStdString(server.rfc2217Name());
    QString by_name = by_address;
    by_name.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    platform::Port port;
    const cat::Frame frame = cat::frame_for(cat::Command::ToggleVfo);

    for (const QString& name : {by_address, by_name}) {
        ASSERT_TRUE(port.open(name, 4800).ok());  // what is set up once for good is not counted
        port.close();
    }
    const int descriptors = countEntries("/proc/self/fd");
    const int threads = countEntries("/proc/self/task");
    for (int cycle = 0; cycle < 1000; ++cycle) {
        const platform::LineResult opened = port.open(cycle % 2 ? by_name : by_address, 4800);
        ASSERT_TRUE(opened.ok()) << "cycle " << cycle << ": " << opened.detail.toStdString();
        if (cycle % 100 == 0) {
            ASSERT_TRUE(port.write(frame.data(), frame.size()).ok()) << cycle;
            const auto report = rig.next();
            ASSERT_TRUE(report) << cycle;
            EXPECT_FALSE(report->warned(kGarbage)) << report->line;
        }
        port.close();
        ASSERT_FALSE(port.isOpen());
    }
    EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
    EXPECT_EQ(countEntries("/proc/self/task"), threads);
}

// DTR and RTS as asked reach the far port: ser2net sets its line from the panel's SET-CONTROL
// (seen in the calls it makes, since a pseudo-terminal cannot show its modem lines), and the
// radio still reads the frames whole.
TEST(SerialServerControlLines, TheFarPortsDtrAndRtsAreAsAsked) {
    E2E_NEED_PROGRAM(SER2NET_PATH, "ser2net");
    const struct {
        const char* what;
        platform::ControlLines lines;
    } cases[] = {
        {"neither", {}},
        {"DTR", {.dtr = true}},
        {"RTS", {.rts = true}},
        {"both", {.dtr = true, .rts = true}},
    };
    RigProcess rig;
    const cat::Frame frame = cat::frame_for(cat::Command::ModeCw);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string trace =
            testing::TempDir() + "tessaly-modem-trace-" + std::to_string(getpid()) + "-" + c.what;
        std::remove(trace.c_str());
        {
            Ser2netProcess server(
                rig.port(), "38400n81",
                {"LD_PRELOAD=" MODEM_LINE_TRACE_PATH, "TESSALY_MODEM_TRACE=" + trace});
            platform::setControlLines(c.lines);
            platform::Port port;
            const platform::LineResult opened =
                port.open(QString::fromStdString(server.rfc2217Name()), 4800);
            platform::setControlLines({});
            ASSERT_TRUE(opened.ok()) << opened.detail.toStdString();
            ASSERT_TRUE(port.write(frame.data(), frame.size()).ok());
            const auto report = rig.next();
            ASSERT_TRUE(report);
            EXPECT_EQ(report->bytes, "02 00 00 00 07") << report->line;
            EXPECT_FALSE(report->warned(kGarbage)) << report->line;
            // From the opposite of what was asked, so that a line never set cannot pass.
            const testsupport::ModemLines far =
                testsupport::readModemTrace(trace, {!c.lines.dtr, !c.lines.rts}).end;
            EXPECT_EQ(far.dtr, c.lines.dtr);
            EXPECT_EQ(far.rts, c.lines.rts);
            port.close();
        }  // ser2net stops here, and notes its lines at the close too
        std::remove(trace.c_str());
    }
}

}  // namespace
}  // namespace e2e
