// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the TCP link's server, on loopback: it closes half way or before the client is done,
// refuses, resets, is slow; and many whole sessions in a row leave nothing behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "descriptors.h"
#include "link_fixture.h"
#include "net/client.h"

namespace {

using faults::openDescriptors;
using testing::MatchesRegex;
using testsupport::LoopbackPeer;
using testsupport::LoopbackServer;
using testsupport::rxMsgBytes;
using testsupport::rxMsgHolding;

// A send into a connection the other end has ended fails with EPIPE or ECONNRESET, and the
// stop it then runs may find the connection already gone.
const char* const kSendFailed = "send failed: (32|104)\n(shutdown failed: [0-9]+\n)?";

std::string text(const char* begin) { return std::string(begin, strnlen(begin, 512)); }

class TcpFaultTest : public testsupport::LinkTest {
protected:
    // Receives until the server's side ends (or `limit` receives), joining the pieces.
    static std::string receiveAll(int limit = 10000) {
        std::string all;
        for (int i = 0; i < limit && Client::Recv(); ++i) all += text(rxMsg);
        return all;
    }

    // Sends until the send fails (bounded); what that printed.
    static std::string sendUntilItFails() {
        char msg[] = "still there?";
        return printed([&] {
            for (int i = 0; i < 500 && Client::Send(msg); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }

    // The link is usable again: a fresh server is reached and answers.
    static void expectLinkWorks() {
        LoopbackPeer peer("127.0.0.1", testsupport::echo);
        ASSERT_NO_FATAL_FAILURE(connectTo(peer));
        char msg[] = "again";
        ASSERT_TRUE(Client::Send(msg));
        ASSERT_TRUE(Client::Recv());
        EXPECT_EQ(text(rxMsg), "again");
        Client::Stop();
    }
};

std::string reply(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

TEST_F(TcpFaultTest, ServerClosingHalfWayThroughItsReplyLeavesWhatCameAndNothingMore) {
    const std::string half = reply(3000);
    LoopbackPeer peer("127.0.0.1", [&](int& fd) {
        if (!testsupport::readSome(fd).empty()) testsupport::writeAll(fd, half);
    });
    const int descriptors = openDescriptors();
    ASSERT_NO_FATAL_FAILURE(connectTo(peer));
    char request[] = "send me 6000 bytes";
    ASSERT_TRUE(Client::Send(request));

    std::string got;
    EXPECT_EQ(printed([&] { got = receiveAll(); }), "") << "a receive that ends prints nothing";
    EXPECT_EQ(got, half);
    const std::string last = text(rxMsg);
    EXPECT_FALSE(Client::Recv());
    EXPECT_EQ(text(rxMsg), last) << "a failed receive keeps the last text";

    EXPECT_THAT(sendUntilItFails(), MatchesRegex(kSendFailed));
    EXPECT_EQ(openDescriptors(), descriptors) << "the failed send closed the connection";
    expectLinkWorks();
}

TEST_F(TcpFaultTest, ServerClosingWhileALongTextGoesOutFailsTheSendCleanly) {
    // The server reads a little and closes with the rest unread: its system answers with a reset.
    LoopbackPeer peer("127.0.0.1", [](int& fd) { testsupport::readSome(fd, 1000); });
    const int descriptors = openDescriptors();
    ASSERT_NO_FATAL_FAILURE(connectTo(peer));
    std::string big = reply(32 << 20);  // far more than the socket buffers hold

    bool sent = true;
    const std::string output = printed([&] { sent = Client::Send(big.data()); });
    EXPECT_FALSE(sent);
    EXPECT_THAT(output, MatchesRegex(kSendFailed));
    EXPECT_EQ(openDescriptors(), descriptors);
    expectLinkWorks();
}

TEST_F(TcpFaultTest, SendToAPeerThatHasClosedFailsAndTheProgramGoesOn) {
    // With the default disposition a SIGPIPE would end this test program.
    struct sigaction pipe {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipe), 0);
    ASSERT_EQ(pipe.sa_handler, SIG_DFL);

    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    server.closePeer();

    // The first send is taken before the peer's reset comes back; a later one meets it. EPIPE,
    // or ECONNRESET when the reset arrives first; Stop then runs and may report too.
    EXPECT_THAT(sendUntilItFails(), MatchesRegex(kSendFailed));
    expectCallsDoNothing();
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipe), 0);
    EXPECT_EQ(pipe.sa_handler, SIG_DFL);
}

TEST_F(TcpFaultTest, ReceiveAfterThePeerClosedFailsQuietlyAndKeepsTheLastText) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    server.write("abc");
    ASSERT_TRUE(Client::Recv());
    server.closePeer();

    bool received = true;
    int receivedByWrapper = 1;
    EXPECT_EQ(printed([&] {
                  received = Client::Recv();
                  receivedByWrapper = mojaReceive();
              }),
              "");
    EXPECT_FALSE(received);
    EXPECT_EQ(receivedByWrapper, 0);
    EXPECT_EQ(rxMsgBytes(), rxMsgHolding("abc"));
}

class RefusalTest : public TcpFaultTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusalTest, RefusedConnectionFails) {
    LoopbackServer refusing(GetParam(), LoopbackServer::Mode::kRefusing);
    Client::SetServer(GetParam(), refusing.port().c_str());

    int connected = 1;
    EXPECT_EQ(printed([&] { connected = mojaConnect(); }), "Unable to connect to server!\n");
    EXPECT_EQ(connected, 0);
    expectCallsDoNothing();
}

INSTANTIATE_TEST_SUITE_P(Addresses, RefusalTest, testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                             return std::string(info.param[0] == ':' ? "Ipv6" : "Ipv4");
                         });

TEST_F(TcpFaultTest, RefusalsLeaveNothingBehindAndALaterServerIsReached) {
    // A port held bound but not listening refuses every connect.
    auto held = std::make_unique<testsupport::LoopbackServer>(
        "127.0.0.1", testsupport::LoopbackServer::Mode::kRefusing);

    Client::SetServer("127.0.0.1", held->port().c_str());
    const int descriptors = openDescriptors();
    for (int attempt = 0; attempt < 200; ++attempt) {
        bool started = true;
        ASSERT_EQ(printed([&] { started = Client::Start(); }), "Unable to connect to server!\n");
        ASSERT_FALSE(started);
    }
    EXPECT_EQ(openDescriptors(), descriptors);
    char msg[] = "nobody there";
    EXPECT_FALSE(Client::Send(msg)) << "no connection after a refusal";
    held.reset();
    expectLinkWorks();
}

class ResetTest : public TcpFaultTest, public testing::WithParamInterface<const char*> {};

TEST_P(ResetTest, ResetBeforeTheReplyFailsQuietlyAndTheLinkRecovers) {
    LoopbackPeer peer(GetParam(), [](int& fd) {
        testsupport::readSome(fd);
        testsupport::resetConnection(fd);
    });
    const int descriptors = openDescriptors();
    ASSERT_NO_FATAL_FAILURE(connectTo(peer));
    std::strcpy(rxMsg, "earlier");
    char request[] = "hello";
    ASSERT_TRUE(Client::Send(request));

    bool received = true;
    EXPECT_EQ(printed([&] { received = Client::Recv(); }), "");
    EXPECT_FALSE(received);
    EXPECT_EQ(text(rxMsg), "earlier");
    EXPECT_THAT(sendUntilItFails(), MatchesRegex(kSendFailed));
    EXPECT_EQ(openDescriptors(), descriptors);
    expectLinkWorks();
}

TEST_P(ResetTest, ResetHalfWayThroughTheReplyNeverMakesUpBytes) {
    const std::string full = reply(4000);
    LoopbackPeer peer(GetParam(), [&](int& fd) {
        testsupport::readSome(fd);
        testsupport::writeAll(fd, full.substr(0, 1500));
        testsupport::resetConnection(fd);
    });
    const int descriptors = openDescriptors();
    ASSERT_NO_FATAL_FAILURE(connectTo(peer));
    char request[] = "hello";
    ASSERT_TRUE(Client::Send(request));

    // The reset may overtake bytes still on their way; what does come is the reply's start.
    std::string got;
    EXPECT_EQ(printed([&] { got = receiveAll(); }), "");
    EXPECT_EQ(full.compare(0, got.size(), got), 0) << "received bytes are the reply's first ones";
    EXPECT_LE(got.size(), 1500u);
    // The reset connection cannot be shut down any more; the stop says so and still closes it.
    EXPECT_THAT(printed([] { Client::Stop(); }), MatchesRegex("(shutdown failed: 107\n)?"));
    EXPECT_EQ(openDescriptors(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ResetTest, testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                             return std::string(info.param[0] == ':' ? "Ipv6" : "Ipv4");
                         });

TEST_F(TcpFaultTest, SlowServerIsWaitedForAndItsDribbleArrivesWholeAndInOrder) {
    const std::string answer = reply(60);
    LoopbackPeer peer("127.0.0.1", [&](int& fd) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // slow to look
        testsupport::readSome(fd);
        for (char c : answer) {
            testsupport::writeAll(fd, std::string(1, c));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    ASSERT_NO_FATAL_FAILURE(connectTo(peer));
    char request[] = "take your time";
    ASSERT_TRUE(Client::Send(request));

    int receives = 0;
    std::string got;
    while (receives < 1000 && Client::Recv()) {
        ++receives;
        got += text(rxMsg);
    }
    EXPECT_EQ(got, answer);
    EXPECT_GT(receives, 1) << "a dribble comes in several receives, each replacing rxMsg";
}

TEST_F(TcpFaultTest, TenThousandSessionsLeaveNoDescriptorBehind) {
    constexpr int kSessions = 10000;
    LoopbackPeer peer("127.0.0.1", testsupport::echo);
    Client::SetServer("127.0.0.1", peer.port().c_str());
    const int descriptors = openDescriptors();

    int failures = 0;
    const std::string output = printed([&] {
        for (int i = 0; i < kSessions && failures < 10; ++i) {
            std::string msg = "session " + std::to_string(i);
            if (!Client::Start() || !Client::Send(msg.data())) {
                ++failures;
                continue;
            }
            std::string echoed;
            while (echoed.size() < msg.size() && Client::Recv()) echoed += text(rxMsg);
            if (echoed != msg) ++failures;
            Client::Stop();
        }
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(output, "");
    ASSERT_TRUE(peer.waitAnswered(kSessions)) << peer.answered() << " answered";
    EXPECT_EQ(openDescriptors(), descriptors);
}

}  // namespace
