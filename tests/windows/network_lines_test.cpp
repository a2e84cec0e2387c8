// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel on the network lines under Windows: through the real rigctld, flrig and ser2net,
// which scripts/windows.sh runs on Linux on loopback in front of the virtual radio (the line's
// name in TESSALY_TEST_LINE; the frames sent are written to TESSALY_TEST_FRAMES and compared
// with what the radio took there), and each way an open fails, said in the same words as on
// Linux.
#include <gtest/gtest.h>
#include <winsock2.h>

#include <QString>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "com_port.h"
#include "loopback_server.h"
#include "panel/panel.h"
#include "panel_presses.h"

namespace {

using windows_tests::PanelOnPort;

std::string testLine() {
    const char* line = std::getenv("TESSALY_TEST_LINE");
    return line ? line : "";
}

TEST(WindowsNetworkLine, EveryPressReachesTheRadioThroughTheServer) {
    if (testLine().empty()) GTEST_SKIP() << "no server given (TESSALY_TEST_LINE)";
    windows_tests::pressEveryButton(testLine(), testBaudRate());
}

// A loopback port that refuses connections while this lives: bound, never listening.
class ClosedPort {
public:
    ClosedPort() {
        sockaddr_in address;
        socket_ = loopbackSocket(0, address, port_);
    }
    ~ClosedPort() { closesocket(socket_); }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    const std::string& port() const { return port_; }

private:
    Winsock winsock_;
    SOCKET socket_ = INVALID_SOCKET;
    std::string port_;
};

// A loopback listener whose queue of connections is full: the system drops what comes next
// unanswered, so a connection to it is never made (a server that does not answer at all).
class FullListener {
public:
    FullListener() {
        sockaddr_in address;
        listener_ = loopbackSocket(0, address, port_);
        listen(listener_, 0);
        // Connections nobody accepts, until one is not answered within half a second.
        for (int i = 0; i < 16 && !full_; ++i) {
            const SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
            u_long nonblocking = 1;
            ioctlsocket(client, FIONBIO, &nonblocking);
            connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
            clients_.push_back(client);
            fd_set connected;
            FD_ZERO(&connected);
            FD_SET(client, &connected);
            timeval wait{0, 500000};
            full_ = select(0, nullptr, &connected, nullptr, &wait) == 0;
        }
    }
    ~FullListener() {
        for (const SOCKET client : clients_) closesocket(client);
        closesocket(listener_);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;
    bool full() const { return full_; }
    const std::string& port() const { return port_; }

private:
    Winsock winsock_;
    SOCKET listener_ = INVALID_SOCKET;
    std::vector<SOCKET> clients_;
    bool full_ = false;
    std::string port_;
};

// Each failure in the words the Linux program uses; the port stays shut, and a press after it
// puts nothing on the connection a server that never answers holds.
TEST(WindowsNetworkLine, EachFailedOpenSaysWhyAndSendsNothing) {
    const ClosedPort closed;
    const std::string refused = "127.0.0.1:" + closed.port();
    const FullListener full;
    ASSERT_TRUE(full.full()) << "the listener took every connection";
    const struct {
        std::string scheme;
        std::string host;  // with its port; empty: a server that never answers
        std::string said;  // what the status says after "Can't open NAME: "
        bool whole;        // the whole text, or how it starts
    } cases[] = {
        {"tcp://", refused, "connection refused", true},
        {"rigctld://", refused, "connection refused", true},
        {"flrig://", refused, "connection refused", true},
        {"rfc2217://", refused, "connection refused", true},
        // And "(the name server did not answer)" where the name server says it cannot answer.
        {"flrig://", "no-such-radio.invalid", "no such host", false},
        // The connection itself is never made: the wait for it is given up.
        {"tcp://", "127.0.0.1:" + full.port(), "no answer within 3 s", true},
        {"rfc2217://", "", "no answer within 3 s", true},
        {"rigctld://", "", "no answer within 3 s", true},
        {"flrig://", "", "no answer within 3 s", true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<LoopbackServer> silent;
        std::string host = c.host;
        if (host.empty()) {
            silent = std::make_unique<LoopbackServer>("");
            ASSERT_TRUE(silent->bound());
            host = "127.0.0.1:" + silent->port();
        }
        const std::string name = c.scheme + host;
        SCOPED_TRACE(name);
        PanelOnPort p;
        p.panel.open(QString::fromStdString(name), QStringLiteral("4800"));
        std::string status = p.panel.status().toStdString();
        const std::string no_answer = "Can't open " + name + ": no answer within 3 s";
        if (!c.whole && status == no_answer) {
            // A name server that let one query go unanswered (a lost datagram, retried only
            // after 5 s) is asked once more: a look-up that never ends fails both times.
            p.panel.open(QString::fromStdString(name), QStringLiteral("4800"));
            status = p.panel.status().toStdString();
        }
        const std::string expected = "Can't open " + name + ": " + c.said;
        if (c.whole) {
            EXPECT_EQ(status, expected);
        } else {
            EXPECT_EQ(status.rfind(expected, 0), 0u) << status;
        }
        EXPECT_FALSE(p.port.isOpen());
        p.panel.send(cat::Command::ModeFm);
        EXPECT_FALSE(p.port.isOpen());
        if (silent) {
            // The line hung up when its time ran out; no frame came before or after.
            const std::string received = silent->received();
            EXPECT_EQ(received.find(std::string("\x08\x00\x00\x00\x07", 5)), std::string::npos);
        }
    }
}

}  // namespace
