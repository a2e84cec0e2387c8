// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The TCP link on Windows Sockets against a server of the test's own on loopback: the bytes that
// reach the server, what a receive keeps, the texts printed on failure, and that every start-up
// of the socket library is balanced (after the link is done, the library is not started).
#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <string>

#include "captured_stdout.h"
#include "loopback_server.h"
#include "net/client.h"

namespace {

// Whether the socket library is started in this process: a socket call says so.
bool socketLibraryStarted() {
    const SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (probe != INVALID_SOCKET) {
        closesocket(probe);
        return true;
    }
    return WSAGetLastError() != WSANOTINITIALISED;
}

TEST(WindowsLink, SendsTheTextsBytesAndNothingElse) {
    const struct {
        const char* text;
        std::string on_the_wire;
    } cases[] = {{"abc", "abc"}, {"", ""}, {"FA14250000;", "FA14250000;"}};
    for (const auto& c : cases) {
        LoopbackServer server("");
        mojaSetServer("127.0.0.1", server.port().c_str());
        ASSERT_EQ(mojaConnect(), 1) << c.text;
        std::string text = c.text;
        EXPECT_TRUE(Client::Send(text.data())) << c.text;
        mojaDisconnect();
        EXPECT_EQ(server.received(), c.on_the_wire) << c.text;
    }
    EXPECT_FALSE(socketLibraryStarted());
}

TEST(WindowsLink, AReceiveKeepsTheBytesUpToTheFirstZero) {
    const struct {
        std::string sent;
        std::string kept;
    } cases[] = {{"abc", "abc"}, {std::string("ab\0cd", 5), "ab"}, {std::string("\0x", 2), ""}};
    for (const auto& c : cases) {
        LoopbackServer server(c.sent);
        mojaSetServer("127.0.0.1", server.port().c_str());
        ASSERT_EQ(mojaConnect(), 1);
        ASSERT_EQ(mojaReceive(), 1);
        EXPECT_EQ(std::string(rxMsg), c.kept);
        for (std::size_t i = c.kept.size(); i < sizeof rxMsg; ++i) ASSERT_EQ(rxMsg[i], 0) << i;
        mojaDisconnect();
    }
}

TEST(WindowsLink, APeerThatClosedGivesAFalseReceiveAndKeepsTheLastText) {
    LoopbackServer server("last", true);
    mojaSetServer("127.0.0.1", server.port().c_str());
    ASSERT_EQ(mojaConnect(), 1);
    ASSERT_EQ(mojaReceive(), 1);
    const std::string printed = testsupport::printedBy([] { EXPECT_EQ(mojaReceive(), 0); });
    EXPECT_EQ(printed, "");
    EXPECT_STREQ(rxMsg, "last");
    mojaDisconnect();
}

TEST(WindowsLink, FailedStartsSayWhyAndLeaveTheLibraryStopped) {
    // A port nobody listens on: taken from a listener that is then closed.
    std::string closed_port;
    {
        LoopbackServer server("");
        closed_port = server.port();
        mojaSetServer("127.0.0.1", closed_port.c_str());
        ASSERT_EQ(mojaConnect(), 1);
        mojaDisconnect();
    }
    const struct {
        const char* host;
        const char* port;
        const char* printed_start;
    } cases[] = {
        {"127.0.0.1", closed_port.c_str(), "Unable to connect to server!\n"},
        {"no-such-host.invalid", "4532", "getaddrinfo failed: "},
        {nullptr, "4532", "No server given!\n"},
    };
    for (const auto& c : cases) {
        mojaSetServer(c.host, c.port);
        int connected = -1;
        const std::string printed = testsupport::printedBy([&] { connected = mojaConnect(); });
        EXPECT_EQ(connected, 0) << c.printed_start;
        EXPECT_EQ(printed.rfind(c.printed_start, 0), 0u) << printed;
        EXPECT_FALSE(socketLibraryStarted()) << c.printed_start;
        // Nothing is up: the other operations refuse quietly.
        char text[] = "x";
        EXPECT_FALSE(Client::Send(text));
        EXPECT_EQ(mojaReceive(), 0);
    }
}

}  // namespace
