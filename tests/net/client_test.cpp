// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/client.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "link_fixture.h"
#include "posix/unique_fd.h"

namespace {

using testing::MatchesRegex;
using testsupport::LoopbackServer;

using ClientTest = testsupport::LinkTest;
using testsupport::rxMsgBytes;
using testsupport::rxMsgHolding;

// The connection is up and leads to `server`: a text sent there arrives whole.
void expectConnectionReaches(LoopbackServer& server) {
    // Send gets no length, so the array's closing zero marks the end of the text. Stop must come
    // before readToEnd, which collects until the client's side of the connection ends.
    char text[] = "abc";
    EXPECT_TRUE(Client::Send(text));
    Client::Stop();
    EXPECT_EQ(server.readToEnd(), "abc");
}

// --- Sending ---------------------------------------------------------------------------------

struct SendCase {
    const char* name;
    const char* text;
    // The expected bytes, without the zero that ends `text`.
    std::string onTheLine;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case by its name in
// failure messages instead of dumping the struct's bytes.
void PrintTo(const SendCase& c, std::ostream* out) { *out << c.name; }

class SendTest : public ClientTest, public testing::WithParamInterface<SendCase> {};

TEST_P(SendTest, PutsTheTextWithoutItsZeroOnTheLine) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    // The parameter is const, so the test sends from a copy of its own.
    std::string text = GetParam().text;

    bool sent = false;
    // Comparing the captured output with an empty string shows that a successful send and stop
    // print nothing.
    EXPECT_EQ(printed([&] {
                  sent = Client::Send(text.data());
                  Client::Stop();
              }),
              "");
    EXPECT_TRUE(sent);
    EXPECT_EQ(server.readToEnd(), GetParam().onTheLine);
}

// The empty text still counts as sent: Send returns true, yet the server reads no byte before the
// connection ends.
INSTANTIATE_TEST_SUITE_P(Texts, SendTest,
                         testing::Values(SendCase{"Abc", "abc", "abc"}, SendCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program that uses signals of its own (SIGUSR1 here, with a handler and without SA_RESTART)
// cuts a blocking send short: send then reports part of the text taken, or EINTR.
class InterruptedSendTest : public ClientTest {
protected:
    void SetUp() override {
        // The braces zero sa_flags, which is what leaves SA_RESTART off. With it on, the kernel
        // could resume the send by itself and the test would not reach the EINTR path.
        struct sigaction action {};
        action.sa_handler = &CountInterruption;
        sigemptyset(&action.sa_mask);
        ASSERT_EQ(sigaction(SIGUSR1, &action, &previous_), 0);
    }

    void TearDown() override {
        // The former handler goes back before the base class cleans up, so SIGUSR1 acts as it did
        // before the test.
        sigaction(SIGUSR1, &previous_, nullptr);
        ClientTest::TearDown();
    }

    // Static because sigaction takes a plain function pointer. The body does no more than bump an
    // atomic, since little else is allowed inside a signal handler.
    static void CountInterruption(int) { interruptions.fetch_add(1); }

    // Static so that the handler can reach it. It outlives a single test object, hence the reset
    // before signals start.
    static inline std::atomic<int> interruptions{0};

private:
    struct sigaction previous_ {};
};

// Three threads take part: this one sends, the signaller interrupts it, and the reader holds back
// at first so that the socket buffers fill and the send has to block.
TEST_F(InterruptedSendTest, SendsTheWholeTextThroughPartialCountsAndInterruptions) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    // Far more than the socket buffers hold, so that the send blocks and is interrupted.
    std::string text(16 << 20, '\0');
    // The 26-letter cycle exposes lost or moved blocks: a gap of 4096 bytes shifts the pattern by
    // 14 letters, as 4096 = 157 * 26 + 14. It also leaves no zero byte, which would end the text
    // early.
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>('a' + i % 26);
    }

    std::atomic<bool> done{false};
    // Taken here, in the thread that calls Send, because pthread_kill must hit that thread and not
    // the signaller or the reader.
    const pthread_t sender = pthread_self();
    interruptions = 0;
    std::thread signaller([&] {
        // The count is a backstop: 100000 rounds of at least 100 microseconds keep the signals
        // coming for 10 seconds or more, and `done` normally ends the loop sooner.
        for (int i = 0; i < 100000 && !done; ++i) {
            pthread_kill(sender, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    std::string received;
    std::thread reader([&] {
        // Read nothing until the sender, its buffers full, has been interrupted a few times.
        for (int i = 0; i < 2000 && interruptions < 5; ++i) {
            // At most 2000 naps of at least a millisecond, so the reader starts after some two
            // seconds even if fewer than five signals were handled, and the sender is not left
            // blocked.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Written by the reader thread and looked at only after its join, so the string needs no
        // lock.
        received = server.readToEnd();
    });

    bool sent = false;
    const std::string output = printed([&] {
        sent = Client::Send(text.data());
        Client::Stop();
    });
    // Set once the sending is over. The signaller must be joined before TearDown restores the old
    // handler, because a late SIGUSR1 under the default action would kill the process.
    done = true;
    signaller.join();
    reader.join();

    EXPECT_EQ(output, "");
    EXPECT_TRUE(sent);
    // With no signal handled, the checks above could pass without testing any interruption.
    EXPECT_GT(interruptions, 0);
    ASSERT_EQ(received.size(), text.size());
    // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both 16 MiB strings on
    // a mismatch.
    EXPECT_TRUE(received == text) << "the bytes arrived out of order or changed";
}

// --- Receiving -------------------------------------------------------------------------------

struct ReceiveCase {
    const char* name;
    std::string sent;
    std::string kept;  // what rxMsg holds before its zeros
};

void PrintTo(const ReceiveCase& c, std::ostream* out) { *out << c.name; }

class ReceiveTest : public ClientTest, public testing::WithParamInterface<ReceiveCase> {};

TEST_P(ReceiveTest, KeepsTheBytesUpToTheFirstZeroThenZeros) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    // Left over from earlier, to show that the receive clears it.
    std::memset(rxMsg, 'Z', sizeof rxMsg - 1);
    // Written before Recv is called, so the bytes wait in the socket buffer and one thread can
    // play both sides.
    server.write(GetParam().sent);

    bool received = false;
    EXPECT_EQ(printed([&] { received = Client::Recv(); }), "");
    EXPECT_TRUE(received);
    EXPECT_EQ(rxMsgBytes(), rxMsgHolding(GetParam().kept));
    // Index 512 is the byte just past the largest receive. It must stay zero even in the case that
    // fills all 512 bytes before it, so that rxMsg can be read as a C string.
    EXPECT_EQ(rxMsg[512], '\0');
}

// Texts with a zero inside are built with an explicit length, since the plain constructor would
// stop at that zero: "ab\0cd" with length 5 sends five bytes, of which "ab" is kept.
INSTANTIATE_TEST_SUITE_P(Receives, ReceiveTest,
                         testing::Values(ReceiveCase{"Abc", "abc", "abc"},
                                         ReceiveCase{"ZeroInTheMiddleLosesTheRest",
                                                     std::string("ab\0cd", 5), "ab"},
                                         ReceiveCase{"ZeroFirst", std::string("\0abc", 4), ""},
                                         ReceiveCase{"FullBufferStaysTerminated",
                                                     std::string(512, 'x'), std::string(512, 'x')}),
                         [](const auto& info) { return std::string(info.param.name); });

// 600 bytes are sent: the first call takes 512 and the second the other 88. The second check also
// shows that no 'x' of the first receive is left behind the 'y's.
TEST_F(ClientTest, ReceiveTakesAtMost512BytesAtATime) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    server.write(std::string(512, 'x') + std::string(88, 'y'));

    EXPECT_EQ(mojaReceive(), 1);
    EXPECT_EQ(rxMsgBytes(), rxMsgHolding(std::string(512, 'x')));
    EXPECT_EQ(mojaReceive(), 1);
    EXPECT_EQ(rxMsgBytes(), rxMsgHolding(std::string(88, 'y')));
}

// --- Starting --------------------------------------------------------------------------------

class LoopbackTest : public ClientTest, public testing::WithParamInterface<const char*> {};

TEST_P(LoopbackTest, WrappersConnectSendReceiveAndDisconnect) {
    LoopbackServer server(GetParam());
    mojaSetServer(GetParam(), server.port().c_str());
    char text[] = "ping";

    int connected = 0;
    bool accepted = false;
    int received = 0;
    EXPECT_EQ(printed([&] {
                  // Connecting before accept works in one thread because the kernel completes the
                  // handshake for a listening socket and queues the connection.
                  connected = mojaConnect();
                  accepted = server.accept();
                  mojaSend(text);
                  // Without an accepted peer there is nobody to write the reply, so the receive is
                  // skipped. The disconnect below runs either way, and the failure is reported
                  // after the capture.
                  if (accepted) {
                      server.write("pong");
                      received = mojaReceive();
                  }
                  mojaDisconnect();
              }),
              "");
    EXPECT_EQ(connected, 1);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(rxMsgBytes(), rxMsgHolding("pong"));
    EXPECT_EQ(server.readToEnd(), "ping");
}

INSTANTIATE_TEST_SUITE_P(Addresses, LoopbackTest, testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) {
                             return std::string(info.param[0] == ':' ? "Ipv6" : "Ipv4");
                         });

struct ResolutionCase {
    const char* name;
    const char* host;
    const char* port;
    std::vector<int> codes;  // the resolver's codes that may come back
};

void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.name; }

class ResolutionTest : public ClientTest, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTest, FailureReportsTheResolversCode) {
    Client::SetServer(GetParam().host, GetParam().port);

    // Starts at the opposite of the expected result, so the check passes only if Start really
    // returned false.
    bool started = true;
    const std::string output = printed([&] { started = Client::Start(); });
    EXPECT_FALSE(started);

    // One complete message is built for each acceptable code, and the output must equal one of
    // them. On glibc, where EAI_NONAME is -2, that gives "getaddrinfo failed: -2" and a newline.
    std::vector<std::string> expected;
    for (const int code : GetParam().codes) {
        expected.push_back("getaddrinfo failed: " + std::to_string(code) + "\n");
    }
    EXPECT_THAT(expected, testing::Contains(output));
    // A failed start must leave the client as unconnected as before.
    expectCallsDoNothing();
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResolutionTest,
    testing::Values(
        // .invalid never resolves; a machine that cannot reach its name server says "try again".
        ResolutionCase{"UnknownHost", "nonexistent.invalid", "80", {EAI_NONAME, EAI_AGAIN}},
        ResolutionCase{"UnknownService", "127.0.0.1", "no-such-service", {EAI_SERVICE}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientTest, StartWithoutAServerFails) {
    // Either half missing is enough to refuse, with the same message for both.
    const std::pair<const char*, const char*> halves[] = {{nullptr, "80"}, {"127.0.0.1", nullptr}};
    for (const auto& [host, port] : halves) {
        Client::SetServer(host, port);
        bool started = true;
        EXPECT_EQ(printed([&] { started = Client::Start(); }), "No server given!\n");
        EXPECT_FALSE(started);
    }
    expectCallsDoNothing();
}

TEST_F(ClientTest, SetServerKeepsItsOwnCopies) {
    LoopbackServer server("127.0.0.1");
    char host[] = "127.0.0.1";
    std::string port = server.port();
    Client::SetServer(host, port.c_str());
    // Overwrites the caller's buffer in place. The new text has nine characters and a zero,
    // exactly the ten bytes of the array. Had the client kept the pointers, Start would now look
    // up these unusable names and fail.
    std::strcpy(host, "x.invalid");
    port = "no-such-service";

    bool started = false;
    EXPECT_EQ(printed([&] { started = Client::Start(); }), "");
    EXPECT_TRUE(started);
    EXPECT_TRUE(server.accept());
}

TEST_F(ClientTest, StartWhileConnectedRefusesAndKeepsTheConnection) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));

    bool started = true;
    EXPECT_EQ(printed([&] { started = Client::Start(); }), "Already connected!\n");
    EXPECT_FALSE(started);
    // A second connection would be waiting in the listener's queue, so an empty queue shows that
    // the refused Start did not connect at all.
    EXPECT_FALSE(server.hasPendingConnection());
    expectConnectionReaches(server);
}

TEST_F(ClientTest, TriesTheNextAddressWhenTheFirstRefuses) {
    const std::vector<std::string> addresses = testsupport::localhostLoopbacks();
    if (addresses.size() < 2) {
        GTEST_SKIP() << "localhost does not resolve to two loopback addresses on this machine";
    }

    // The server listens on the second address only; the first refuses on the same port.
    LoopbackServer server(addresses[1]);
    // Built second because it needs the port that `server` was given. Holding that port without
    // listening makes the first address refuse and keeps other programs from listening there.
    LoopbackServer refusing(addresses[0], LoopbackServer::Mode::kRefusing, server.port());
    Client::SetServer("localhost", server.port().c_str());

    bool started = false;
    EXPECT_EQ(printed([&] { started = Client::Start(); }), "");
    EXPECT_TRUE(started);
    ASSERT_TRUE(server.accept());
    expectConnectionReaches(server);
}

// --- Outside a connection --------------------------------------------------------------------

// The descriptor of the client's connection: the one socket whose peer is on the server's port.
int ClientDescriptor(const LoopbackServer& server) {
    // Numbers that are closed, or are not connected sockets, fail getpeername and are passed over.
    // The server's accepted end does not match either, since its peer is the client's own port.
    for (int fd = 0; fd < 1024; ++fd) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        char service[NI_MAXSERV] = {};
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0 &&
            getnameinfo(reinterpret_cast<sockaddr*>(&peer), length, nullptr, 0, service,
                        sizeof service, NI_NUMERICSERV) == 0 &&
            server.port() == service) {
            return fd;
        }
    }
    return -1;
}

TEST_F(ClientTest, AfterStopCallsDoNothingAndCloseNothingTwice) {
    LoopbackServer server("127.0.0.1");
    ASSERT_NO_FATAL_FAILURE(connect(server));
    // Must be looked up before Stop, while the connection still has a peer to be recognised by.
    const int former = ClientDescriptor(server);
    ASSERT_NE(former, -1);
    Client::Stop();

    // A stranger, one end of a socket pair, now holds the number the connection had; a stale
    // handle would send to it, wait on it or close it. The wait is bounded so that such a fault
    // fails the test instead of hanging it.
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    posix::UniqueFd stranger(pair[0]);
    posix::UniqueFd other(pair[1]);
    const timeval wait{1, 0};
    // The timeout belongs to the socket and not to its number, so it still holds after the dup2
    // below.
    for (const int fd : pair) {
        ASSERT_EQ(setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait), 0);
    }
    // Whichever end landed on the former number becomes the stranger. If neither did, dup2 puts
    // the stranger there; if the stranger already has it, nothing needs doing.
    if (other.get() == former) {
        std::swap(stranger, other);
    } else if (stranger.get() != former) {
        ASSERT_EQ(dup2(stranger.get(), former), former);
        stranger.reset(former);
    }

    expectCallsDoNothing();

    EXPECT_NE(fcntl(former, F_GETFD), -1) << "the stranger was closed";
    char byte = 0;
    // Both a write and a close would show here: recv would return 1 for a stray byte and 0 for a
    // closed stranger. Only -1 with EAGAIN means that the pair is open and idle.
    EXPECT_EQ(recv(other.get(), &byte, 1, MSG_DONTWAIT), -1) << "the client wrote to the stranger";
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_EQ(server.readToEnd(), "");
}

TEST_F(ClientTest, BeforeTheFirstStartCallsDoNothing) {
    // A fresh process, so that the module is as the program finds it at start-up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto freshModule = [] {
        // Descriptor 0 is what a zero-filled handle would name.
        if (fcntl(STDIN_FILENO, F_GETFD) == -1 && open("/dev/null", O_RDONLY) != STDIN_FILENO) {
            std::fprintf(stderr, "no descriptor 0 to watch\n");
            std::exit(2);
        }
        bool ok = true;
        // Expectations that fail in the child process do not reach the parent, so each failed
        // check is written to stderr and remembered for the exit code. All checks run before the
        // exit.
        const auto check = [&ok](bool held, const char* what) {
            if (!held) {
                std::fprintf(stderr, "%s\n", what);
                ok = false;
            }
        };
        char text[] = "abc";
        bool sent = true;
        bool received = true;
        bool started = true;
        const std::string output = printed([&] {
            sent = Client::Send(text);
            received = Client::Recv();
            Client::Stop();
            started = Client::Start();
        });
        check(!sent, "Send succeeded");
        check(!received, "Recv succeeded");
        check(!started, "Start succeeded");
        check(output == "No server given!\n", "unexpected output");
        check(fcntl(STDIN_FILENO, F_GETFD) != -1, "descriptor 0 was closed");
        check(rxMsgBytes() == std::string(sizeof rxMsg, '\0'), "rxMsg is not all zero");
        // 0 means that every check held and 1 that some check failed; 2, above, means that
        // descriptor 0 could not be set up.
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(freshModule(), testing::ExitedWithCode(0), "");
}

}  // namespace
