// Faults of the TCP link's server, on loopback: it closes half way, refuses, resets, is slow; and
// many whole sessions in a row leave nothing behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "captured_stdout.h"
#include "descriptors.h"
#include "loopback_peer.h"
#include "net/client.h"

namespace {

using faults::openDescriptors;
using testing::MatchesRegex;
using testsupport::LoopbackPeer;

// A send into a connection the other end has ended fails with EPIPE or ECONNRESET, and the
// stop it then runs may find the connection already gone.
const char* const kSendFailed = "send failed: (32|104)\n(shutdown failed: [0-9]+\n)?";

std::string text(const char* begin) { return std::string(begin, strnlen(begin, 512)); }

class TcpFaultTest : public testing::Test {
protected:
    void TearDown() override { Client::Stop(); }

    template <typename Calls>
    static std::string printed(Calls&& calls) {
        return testsupport::printedBy(std::forward<Calls>(calls));
    }

    static void connectTo(const LoopbackPeer& peer) {
        Client::SetServer(peer.address().c_str(), peer.port().c_str());
        bool started = false;
        ASSERT_EQ(printed([&] { started = Client::Start(); }), "");
        ASSERT_TRUE(started);
    }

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
