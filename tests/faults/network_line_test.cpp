// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network lines whose servers misbehave, through the real window and the port object, against
// servers on loopback that the test scripts byte for byte: ones that refuse, say nothing, close,
// or stop reading.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "line_fault_fixture.h"
#include "loopback_peer.h"
#include "platform/port.h"
#include "scripted_server.h"

namespace {

using testsupport::LoopbackPeer;
using testsupport::Received;
using testsupport::silent;
using namespace testsupport::rfc2217;
using Clock = std::chrono::steady_clock;

using NetworkLine = faults::LineFaultTest;

TEST_F(NetworkLine, OpenFailuresSayWhyAndLeaveThePortClosed) {
    auto received = std::make_shared<Received>();
    LoopbackPeer other_rate("127.0.0.1",
                            scriptedServer(answers(std::string("\x00\x00\x25\x80", 4)), received));
    LoopbackPeer one_stop_bit("127.0.0.1", scriptedServer(answers(k4800, '\x01'), received));
    LoopbackPeer no_port_control("127.0.0.1", [](int& fd) {
        testsupport::writeAll(fd, kIac + "\xFE\x2C");  // DONT COM-PORT-OPTION
        silent(fd);
    });
    LoopbackPeer in_use("127.0.0.1", [](int& fd) {
        testsupport::writeAll(fd, kDoComPort + "Port already in use\r\n");
    });
    const std::string refused = testsupport::freePort();

    const struct {
        std::string name;
        std::string why;
    } cases[] = {
        {"rfc2217://127.0.0.1:" + refused, "connection refused"},
        {"tcp://127.0.0.1:" + refused, "connection refused"},
        {"rfc2217://no-such-host..invalid:2000", "no such host"},
        {"rfc2217://127.0.0.1:" + other_rate.port(), "the server refused 4800 baud"},
        {"rfc2217://127.0.0.1:" + one_stop_bit.port(), "the server refused 2 stop bits"},
        {"rfc2217://127.0.0.1:" + no_port_control.port(),
         "the server does not offer port control (RFC 2217)"},
        {"rfc2217://127.0.0.1:" + in_use.port(),
         "the server closed the connection (Port already in use)"},
        {"tcp://127.0.0.1", "give the server as tcp://HOST:PORT"},
        {"tcp://127.0.0.1:0", "give the server as tcp://HOST:PORT"},
        {"tcp://127.0.0.1:65536", "give the server as tcp://HOST:PORT"},
        {"tcp://:2000", "give the server as tcp://HOST:PORT"},
        {"RFC2217://::1:2000", "give the server as rfc2217://HOST:PORT"},
        {"rfc2217://[::1]2000", "give the server as rfc2217://HOST:PORT"},
        {"rfc2217://radio shack:2000", "give the server as rfc2217://HOST:PORT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typePort(QString::fromStdString(c.name));
        press("btnOpenComPort");
        EXPECT_EQ(status().toStdString(), "Can't open " + c.name + ": " + c.why);
        EXPECT_EQ(indicator(), 0);
        EXPECT_EQ(pressAndStatus("btnRigModeFm"), "Port Not Opened");
    }
}

TEST_F(NetworkLine, AServerThatNeverAnswersIsGivenUpWithinThreeSeconds) {
    LoopbackPeer server("127.0.0.1", silent);
    const QString name = QString::fromStdString("rfc2217://127.0.0.1:" + server.port());
    typePort(name);
    const auto pressed = Clock::now();
    press("btnOpenComPort");
    const auto waited = Clock::now() - pressed;
    EXPECT_EQ(status(), "Can't open " + name + ": no answer within 3 s");
    // The bound the operator is promised; the slack is for a loaded machine, not for the port.
    EXPECT_LT(waited, std::chrono::milliseconds(3500));
    EXPECT_EQ(indicator(), 0);

    // Raw, the same server is simply a line that takes bytes.
    typePort(QString::fromStdString("tcp://127.0.0.1:" + server.port()));
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_EQ(pressAndStatus("btnRigModeCw"), "");
    press("btnCloseComPort");
}

TEST(NetworkLinePort, AServerThatHangsUpFailsTheWriteAndOpeningAgainWorks) {
    auto received = std::make_shared<Received>();
    int connections = 0;
    LoopbackPeer server("127.0.0.1", [&connections, received](int& fd) {
        if (++connections == 1) {
            testsupport::readSome(fd);  // takes the first frame, then goes away
            return;
        }
        received->takeAll(fd);
    });
    const QString name = QString::fromStdString("tcp://127.0.0.1:" + server.port());
    const cat::Frame lock = cat::frame_for(cat::Command::Lock);
    const cat::Frame unlock = cat::frame_for(cat::Command::Unlock);

    platform::Port port;
    ASSERT_TRUE(port.open(name, 4800).ok());
    EXPECT_TRUE(port.write(lock.data(), lock.size()).ok());
    ASSERT_TRUE(server.waitAnswered(1));
    for (int press = 0; press < 3; ++press) {
        const platform::LineResult failed = port.write(unlock.data(), unlock.size());
        EXPECT_EQ(failed.error, platform::LineError::WriteFailed) << press;
        EXPECT_EQ(failed.detail, "the server closed the connection");
    }
    EXPECT_TRUE(port.isOpen()) << "the port stays open until Close";
    port.close();
    ASSERT_TRUE(port.open(name, 4800).ok());
    EXPECT_TRUE(port.write(lock.data(), lock.size()).ok());
    port.close();
    ASSERT_TRUE(server.waitAnswered(2));
    EXPECT_EQ(received->get(), std::string(reinterpret_cast<const char*>(lock.data()), 5));
}

TEST(NetworkLinePort, AServerThatStopsReadingTimesTheWriteOut) {
    std::atomic<bool> release{false};
    LoopbackPeer server("127.0.0.1", [&release](int& fd) {
        const int small = 4096;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    const QString name = QString::fromStdString("tcp://127.0.0.1:" + server.port());
    // Unpaced: paced, the megabytes a loopback connection takes would fill it only after minutes.
    platform::Port port(platform::FramePacer(std::chrono::milliseconds(0)));
    ASSERT_TRUE(port.open(name, 4800).ok());
    // Blocks of many frames fill the connection in a few writes; one frame would do it too.
    const cat::Frame frame = cat::frame_for(cat::Command::ToggleVfo);
    std::vector<std::uint8_t> block;
    for (int i = 0; i < 4000; ++i) block.insert(block.end(), frame.begin(), frame.end());
    platform::LineResult result;
    for (int writes = 0; writes < 100'000 && result.ok(); ++writes) {
        result = port.write(block.data(), block.size());
    }
    EXPECT_EQ(result.error, platform::LineError::Timeout);
    if (result.dropped_queued) {
        // Part of the block was in the stream: the connection was dropped, and says so.
        const platform::LineResult next = port.write(frame.data(), frame.size());
        EXPECT_EQ(next.error, platform::LineError::WriteFailed);
        EXPECT_EQ(next.detail, "the connection was dropped after a write timed out");
    }
    EXPECT_TRUE(port.isOpen());
    port.close();
    release = true;
}

}  // namespace
