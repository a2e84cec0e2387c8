// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The rigctld and flrig lines against a loopback server playing the program in the states the
// real one cannot be put in here: rigctld refusing with RPRT -n, flrig without a radio, an
// answer that never comes. The real programs' tests are in tests/e2e.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "line/flrig_line.h"
#include "line/network_address.h"
#include "line/port.h"
#include "line/rigctld_line.h"
#include "loopback_peer.h"
#include "protocols/rigctld_reply.h"
#include "trace_capture.h"

namespace platform {
namespace {

using testsupport::LoopbackPeer;

// Reads up to and with `end`, at most a few kilobytes; empty when the client went.
std::string readUntil(int fd, const std::string& end) {
    std::string got;
    while (got.find(end) == std::string::npos && got.size() < 65536) {
        const std::string more = testsupport::readSome(fd);
        if (more.empty()) return {};
        got += more;
    }
    return got;
}

// A server that answers each request line (rigctld) or XML-RPC call (flrig) with the next of
// `answers`, on whichever connection it comes (flrig's line makes one for each call); an empty
// answer is none at all, and the connection is held until the client goes.
LoopbackPeer::Behaviour scripted(std::vector<std::string> answers, std::string request_end) {
    auto next = std::make_shared<std::size_t>(0);
    return [answers, request_end, next](int& fd) {
        while (*next < answers.size()) {
            if (readUntil(fd, request_end).empty()) return;
            const std::string& answer = answers[(*next)++];
            if (answer.empty()) {
                testsupport::readSome(fd);  // until the client gives up
                return;
            }
            testsupport::writeAll(fd, answer);
        }
        testsupport::readSome(fd);
    };
}

const std::uint8_t kFrame[] = {0x08, 0x00, 0x00, 0x00, 0x07};
const std::string kDumpState = "dump_state:\n1\n1022\n0\nRPRT 0\n";
const std::string kPowerOn = "get_powerstat:\nPower Status: 1\nRPRT 0\n";
const std::string kSent = "send_cmd_rx: \\0x08\\0x00\\0x00\\0x00\\0x07 1\nReply: \n";
// The answer to the question the line asks at Open and before each frame: which VFO the radio
// is on.
const std::string kOnVfoA = "get_vfo:\nVFO: VFOA\nRPRT 0\n";

// Whether a request line is waiting on `fd`, within `wait`.
bool requestWaiting(int fd, std::chrono::milliseconds wait) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
}

// Plays rigctld through the line's Open: its checks answered, and the question which VFO the
// radio is on answered VFO A for as long as the line asks it (it asks until the VFO has been the
// same for a while), until the test says the open returned (`opened`). Returns the first other
// request that came meanwhile; empty when none did, or the client went.
std::string answerVfoUntilOpened(int fd, const std::atomic<bool>& opened);

std::string answerOpen(int fd, const std::atomic<bool>& opened) {
    for (const std::string& answer : {kDumpState, kPowerOn}) {
        if (readUntil(fd, "\n").empty()) return {};
        testsupport::writeAll(fd, answer);
    }
    return answerVfoUntilOpened(fd, opened);
}

// The last part of answerOpen(): which VFO, answered until the open returned.
std::string answerVfoUntilOpened(int fd, const std::atomic<bool>& opened) {
    for (;;) {
        if (!requestWaiting(fd, std::chrono::milliseconds(5))) {
            if (opened) return {};
            continue;
        }
        const std::string request = readUntil(fd, "\n");
        if (request != kRigctldVfoCommand) return request;
        testsupport::writeAll(fd, kOnVfoA);
    }
}

// The address a line is made for, read from its name as makeLine() reads it.
NetworkAddress addressOf(const QString& name) { return parseNetworkName(name).value(); }

QString rigctldName(const LoopbackPeer& peer) {
    return QStringLiteral("rigctld://127.0.0.1:") + QString::fromStdString(peer.port());
}

// What a scripted rigctld got: its request lines in order, and how the client left.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> requests;
    bool reset = false;  // the client ended the connection with a reset, not an orderly close

    std::vector<std::string> lines() {
        const std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
};

// Part of an answer: written `pause_ms` after the part before (or the request).
struct Piece {
    int pause_ms;
    std::string bytes;
};
using Reply = std::vector<Piece>;

// Reads up to the end of the stream and says whether it ended with a reset; at most a few
// seconds.
bool endsWithReset(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) return false;
        if (n < 0) return errno == ECONNRESET;
    }
    return false;
}

// rigctld played from a script: each request line is answered with the next reply, piece by
// piece; after the last, the connection is held until the client leaves. The question which VFO
// the radio is on is answered VFO A at once, and neither kept nor counted, unless the next reply
// is the answer to it.
LoopbackPeer::Behaviour played(std::vector<Reply> replies, std::shared_ptr<Heard> heard,
                               std::shared_ptr<const std::atomic<bool>> opened = nullptr,
                               std::string late = {}) {
    return [replies, heard, opened, late](int& fd) {
        for (std::size_t index = 0; index < replies.size(); ++index) {
            const Reply& reply = replies[index];
            std::string request;
            if (index == 2 && opened) {
                // Once the open returned, `late` comes unasked 30 ms later.
                request = answerVfoUntilOpened(fd, *opened);
                if (request.empty()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    testsupport::writeAll(fd, late);
                    request = readUntil(fd, "\n");
                }
            } else {
                request = readUntil(fd, "\n");
            }
            const bool answers_vfo =
                !reply.empty() && reply.front().bytes.rfind("get_vfo:", 0) == 0;
            while (request == kRigctldVfoCommand && !answers_vfo) {
                testsupport::writeAll(fd, kOnVfoA);
                request = readUntil(fd, "\n");
            }
            if (request.empty()) return;
            if (request != kRigctldVfoCommand) {
                const std::lock_guard<std::mutex> lock(heard->mutex);
                heard->requests.push_back(request);
            }
            for (const Piece& piece : reply) {
                std::this_thread::sleep_for(std::chrono::milliseconds(piece.pause_ms));
                testsupport::writeAll(fd, piece.bytes);
            }
        }
        const bool reset = endsWithReset(fd);
        const std::lock_guard<std::mutex> lock(heard->mutex);
        heard->reset = reset;
    };
}

TEST(RigctldLine, RefusedFrameFailsButTheLineStaysOpen) {
    LoopbackPeer peer("127.0.0.1", played({{{0, kDumpState}},
                                           {{0, kPowerOn}},
                                           {{0, kSent + "RPRT -9\n"}},
                                           {{0, kSent + "RPRT 0\n"}}},
                                          std::make_shared<Heard>()));
    RigctldLine line(addressOf(rigctldName(peer)));
    ASSERT_TRUE(line.open(rigctldName(peer), 4800).ok());
    const LineResult refused = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(refused.error, LineError::WriteFailed);
    EXPECT_EQ(refused.detail,
              QStringLiteral("rigctld answered RPRT -9 (command rejected by the rig)"));
    EXPECT_TRUE(line.write(kFrame, sizeof kFrame).ok());
}

const std::string kSendFrame = "+W \\0x08\\0x00\\0x00\\0x00\\0x07 1\n";

// Whatever waited on the connection before a command, and whatever came before the answer had
// begun, is not taken for the answer: the frame's own RPRT is what the line reports, and the
// open's power check reads the power check's answer.
TEST(RigctldLine, TakesOnlyTheCommandsOwnAnswer) {
    const std::string sent_one = "send_cmd_rx: \\0x08\\0x00\\0x00\\0x00\\0x07 1\nReply: \n";
    const struct {
        const char* name;
        Reply power_check;
        std::string late;  // sent unasked 30 ms after the open returned
        Reply frame;       // empty: the open fails
        QString detail;    // the failure the frame (or the open) reports; empty for none
    } cases[] = {
        {"a stray RPRT 0 waiting before the frame",
         {{0, kPowerOn}},
         "RPRT 0\n",
         {{0, sent_one + "RPRT -9\n"}},
         QStringLiteral("rigctld answered RPRT -9 (command rejected by the rig)")},
        {"another command's whole answer waiting before the frame",
         {{0, kPowerOn}},
         kPowerOn,
         {{0, sent_one + "RPRT -9\n"}},
         QStringLiteral("rigctld answered RPRT -9 (command rejected by the rig)")},
        {"a stray error behind an answer, in the same piece",
         {{0, kPowerOn + "RPRT -9\n"}},
         "",
         {{0, sent_one + "RPRT 0\n"}},
         QString()},
        {"a stray RPRT 0 before the frame's answer began",
         {{0, kPowerOn}},
         "",
         {{0, "RPRT 0\n"}, {50, sent_one + "RPRT -6\n"}},
         QStringLiteral("rigctld answered RPRT -6 (IO error)")},
        {"a stray RPRT 0 before the power check's answer began",
         {{0, "RPRT 0\n"}, {50, "get_powerstat:\nPower Status: 0\nRPRT 0\n"}},
         "",
         {},
         QStringLiteral("rigctld has the radio switched off")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto heard = std::make_shared<Heard>();
        auto open_returned = std::make_shared<std::atomic<bool>>(false);
        std::vector<Reply> replies = {{{0, kDumpState}}, c.power_check};
        if (!c.frame.empty()) replies.push_back(c.frame);
        LoopbackPeer peer("127.0.0.1", played(replies, heard, open_returned, c.late));
        RigctldLine line(addressOf(rigctldName(peer)));
        const LineResult opened = line.open(rigctldName(peer), 4800);
        *open_returned = true;
        if (c.frame.empty()) {
            EXPECT_EQ(opened.error, LineError::OpenFailed);
            EXPECT_EQ(opened.detail, c.detail);
            continue;
        }
        ASSERT_TRUE(opened.ok()) << qPrintable(opened.detail);
        // Whatever the server sends late is on the connection before the frame goes.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const LineResult written = line.write(kFrame, sizeof kFrame);
        EXPECT_EQ(written.detail, c.detail);
        EXPECT_EQ(written.ok(), c.detail.isEmpty());
        // The radio refused the frame, or rigctld failed to write it (an IO error): only the
        // latter may have put it on the radio's line. Either way the session goes on.
        EXPECT_EQ(written.may_still_arrive, c.detail.contains(QStringLiteral("RPRT -6")));
        EXPECT_EQ(written.recovers, !written.ok());
        line.close();
        ASSERT_TRUE(peer.waitAnswered(1));
        const std::vector<std::string> requests = heard->lines();
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[2], kSendFrame) << "the frame went once, as it is";
    }
}

// At Open the line learns the VFO the radio rests on: the one rigctld names for a while without
// a break, not what it names at one moment, which may be another client's excursion to VFO B.
// Before each frame it asks which VFO the radio is on, and waits while another client has it on
// another VFO than the one in use: the frame goes once the radio is back, or after 300 ms; at the
// second frame in a row that waited in vain the other VFO counts as the one in use. A rigctld
// that names no VFO leaves the frames unchecked.
TEST(RigctldLine, AFrameWaitsWhileAnotherClientHasTheRadioOnTheOtherVfo) {
    const std::string on_b = "get_vfo:\nVFO: VFOB\nRPRT 0\n";
    const std::string no_vfo = "RPRT -11\n";
    using std::chrono::milliseconds;
    // Another client's excursion to VFO B as the line opens: rigctld names VFO B for 50 ms.
    std::vector<std::string> excursion_then_a(10, on_b);
    excursion_then_a.push_back(kOnVfoA);
    const struct {
        const char* name;
        std::vector<std::string> at_open;  // to the open's questions, the last repeated
        std::vector<std::string> answers;  // to the questions after Open's, the last repeated
        std::vector<bool> waits;           // whether each of three frames waited the 300 ms
        int questions_before_first;        // how often the first frame asked
    } cases[] = {
        {"another client's excursion ends",
         {kOnVfoA},
         {on_b, on_b, on_b, kOnVfoA},
         {false, false, false},
         4},
        {"the radio is on VFO B for good", {kOnVfoA}, {on_b}, {true, true, false}, 0},
        {"another client had the radio on VFO B as the line opened",
         excursion_then_a,
         {kOnVfoA},
         {false, false, false},
         1},
        {"the radio rests on VFO B", {on_b}, {on_b}, {false, false, false}, 1},
        {"rigctld names no VFO", {no_vfo}, {no_vfo}, {false, false, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto asked = std::make_shared<std::vector<int>>();  // questions before each frame
        auto open_returned = std::make_shared<std::atomic<bool>>(false);
        const std::vector<std::string> at_open = c.at_open;
        const std::vector<std::string> answers = c.answers;
        LoopbackPeer peer("127.0.0.1", [at_open, answers, asked, open_returned](int& fd) {
            for (const std::string& answer : {kDumpState, kPowerOn}) {
                if (readUntil(fd, "\n").empty()) return;
                testsupport::writeAll(fd, answer);
            }
            std::size_t question = 0;
            while (!*open_returned) {
                if (!requestWaiting(fd, milliseconds(5))) continue;
                if (readUntil(fd, "\n").empty()) return;
                testsupport::writeAll(fd, at_open[std::min(question++, at_open.size() - 1)]);
            }
            *open_returned = false;  // the test's sign to go on
            question = 0;
            int since_frame = 0;
            for (;;) {
                const std::string request = readUntil(fd, "\n");
                if (request.empty()) return;
                if (request == kRigctldVfoCommand) {
                    testsupport::writeAll(fd, answers[std::min(question++, answers.size() - 1)]);
                    ++since_frame;
                    continue;
                }
                asked->push_back(since_frame);
                since_frame = 0;
                testsupport::writeAll(fd, kSent + "RPRT 0\n");
            }
        });
        RigctldLine line(addressOf(rigctldName(peer)));
        ASSERT_TRUE(line.open(rigctldName(peer), 4800).ok());
        // The questions after this are the frames': the server takes them so once it has seen.
        *open_returned = true;
        while (*open_returned) std::this_thread::sleep_for(milliseconds(1));
        for (std::size_t frame = 0; frame < c.waits.size(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(line.write(kFrame, sizeof kFrame).ok()) << frame;
            const auto held = std::chrono::steady_clock::now() - start;
            if (c.waits[frame]) {
                EXPECT_GE(held, milliseconds(RigctldLine::kVfoWaitMs)) << frame;
            } else {
                // Loose: a loaded machine; a wait given up takes 300 ms at least.
                EXPECT_LT(held, milliseconds(RigctldLine::kVfoWaitMs)) << frame;
            }
        }
        line.close();
        ASSERT_TRUE(peer.waitAnswered(1));
        ASSERT_EQ(asked->size(), c.waits.size());
        if (c.questions_before_first > 0) {
            EXPECT_EQ(asked->front(), c.questions_before_first) << "the frame went before A came";
        }
    }
}

TEST(RigctldLine, NoAnswerIsATimeOutThatMayStillReachTheRadioAndEndsTheSession) {
    auto heard = std::make_shared<Heard>();
    LoopbackPeer peer("127.0.0.1", played({{{0, kDumpState}}, {{0, kPowerOn}}, {}}, heard));
    RigctldLine line(addressOf(rigctldName(peer)));
    ASSERT_TRUE(line.open(rigctldName(peer), 4800).ok());
    const LineResult timed_out = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(timed_out.error, LineError::Timeout);
    // rigctld has the command and may run it once its lock is free.
    EXPECT_TRUE(timed_out.may_still_arrive);
    // A late answer would be taken for the next frame's, and a new session's frame could
    // overtake the one rigctld holds: nothing more goes until Close and Open, and the connection
    // was reset, so nothing queued in it leaves later. The later press says the reason is old.
    EXPECT_FALSE(timed_out.recovers);
    const LineResult after = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(after.error, LineError::WriteFailed);
    EXPECT_EQ(
        after.detail,
        QStringLiteral("given up after an earlier write: rigctld did not answer within 500 ms"));
    EXPECT_FALSE(after.recovers);
    ASSERT_TRUE(peer.waitAnswered(1));
    EXPECT_TRUE(heard->reset);
    EXPECT_EQ(heard->lines().size(), 3u) << "the second write sent nothing";
    line.close();
}

// Sends `text` again and again until the client goes or a few seconds pass, never blocking.
void flood(int fd, const std::string& line) {
    std::string text;
    while (text.size() < 32768) text += line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;
        if (n < 0) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 20);
        }
    }
}

// A server that keeps sending holds the line no longer than its limits: the write ends within
// its time-out, unasked bytes or an endless answer are not rigctld, and close returns at once.
TEST(RigctldLine, AServerThatFloodsIsLeftWithinTheLimits) {
    const struct {
        const char* name;
        bool before_the_frame;  // else in answer to it
        std::string text;
    } cases[] = {
        {"text unasked after the open", true, "status: all good\n"},
        {"stray RPRT 0 lines unasked", true, "RPRT 0\n"},
        {"an answer without end", false, "Reply: 00\n"},
        {"RPRT 0 lines that never begin an answer", false, "RPRT 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = c.before_the_frame;
        const std::string text = c.text;
        auto open_returned = std::make_shared<std::atomic<bool>>(false);
        LoopbackPeer peer("127.0.0.1", [before, text, open_returned](int& fd) {
            const std::string request = answerOpen(fd, *open_returned);
            if (!before && request.empty() && readUntil(fd, "\n").empty()) return;
            flood(fd, text);
        });
        RigctldLine line(addressOf(rigctldName(peer)));
        ASSERT_TRUE(line.open(rigctldName(peer), 4800).ok());
        *open_returned = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = std::chrono::steady_clock::now();
        const LineResult written = line.write(kFrame, sizeof kFrame);
        line.close();
        const auto held = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(written.ok());
        if (written.error == LineError::WriteFailed) {
            EXPECT_TRUE(written.detail.startsWith(QStringLiteral("the server is not rigctld")))
                << qPrintable(written.detail);
        } else {
            EXPECT_EQ(written.error, LineError::Timeout);
        }
        // Bounded, not timed: a read-ahead that follows the flood would hold the line for as
        // long as the server sends (four seconds here).
        EXPECT_LT(held, std::chrono::milliseconds(Line::kWriteTimeoutMs + 2000));
        EXPECT_FALSE(line.isOpen());
    }
}

// flrig's XML-RPC server's answer to a call, as XmlRpc++ writes it.
std::string flrigAnswer(const std::string& value) {
    const std::string body = "<?xml version=\"1.0\"?>\r\n<methodResponse><params><param>\r\n\t" +
                             value + "\r\n</param></params></methodResponse>\r\n";
    return "HTTP/1.1 200 OK\r\nServer: XMLRPC++ 0.8\r\nContent-Type: text/xml\r\nContent-length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A server that sends a head without end, and what the line says it said (its first 80
// characters, the line end as a space).
const std::string kFloodingHead = "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(64 * 1024, 'a');
const QString kFloodedText =
    QStringLiteral("the server is not flrig (it said \"HTTP/1.1 200 OK X-Pad: ") +
    QString(80 - 23, QLatin1Char('a')) + QStringLiteral("\")");

QString flrigName(const LoopbackPeer& peer) {
    return QStringLiteral("flrig://127.0.0.1:") + QString::fromStdString(peer.port());
}

// A stand-in for flrig's server that plays one step for each call, on the connection the call
// comes on (the line makes one for each), and keeps what each call asked for and when it came.
class FlrigScript {
public:
    struct Step {
        enum class Kind { Answer, Silent, HangUp, Drip } kind = Kind::Answer;
        std::string bytes;  // Answer: all of it; Drip: the head, then a byte every 20 ms
        std::chrono::milliseconds hold{0};  // Answer: held this long first, as flrig may
    };
    struct Received {
        std::string method_and_parameter;          // "rig.cat_priority x08x00x00x00x07"
        std::chrono::steady_clock::time_point at;  // when it had come whole
        std::chrono::steady_clock::time_point answered_at;
    };

    explicit FlrigScript(std::vector<Step> steps)
        : state_(std::make_shared<State>()),
          peer_("127.0.0.1", [state = state_, steps = std::move(steps)](int& fd) {
              const std::string request = readUntil(fd, "</methodCall>");
              if (request.empty()) return;
              Received got{callOf(request), std::chrono::steady_clock::now(), {}};
              std::size_t index = 0;
              {
                  std::lock_guard<std::mutex> lock(state->mutex);
                  index = state->received.size();
                  state->received.push_back(got);
              }
              if (index >= steps.size()) return;
              const Step& step = steps[index];
              switch (step.kind) {
                  case Step::Kind::Answer:
                      std::this_thread::sleep_for(step.hold);
                      testsupport::writeAll(fd, step.bytes);
                      break;
                  case Step::Kind::Silent:
                      testsupport::readSome(fd);  // until the client gives up
                      break;
                  case Step::Kind::HangUp:
                      break;
                  case Step::Kind::Drip:
                      testsupport::writeAll(fd, step.bytes);
                      // At most 10 s, however long the client keeps reading.
                      for (int i = 0; i < 500 && testsupport::writeAll(fd, "a"); ++i) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                      }
                      break;
              }
              std::lock_guard<std::mutex> lock(state->mutex);
              state->received[index].answered_at = std::chrono::steady_clock::now();
          }) {}

    QString name() const { return QStringLiteral("flrig://127.0.0.1:") + port(); }
    QString port() const { return QString::fromStdString(peer_.port()); }
    // What came, once `count` calls have been answered.
    std::vector<Received> received(long count) {
        EXPECT_TRUE(peer_.waitAnswered(count)) << "the server was not called " << count << " times";
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->received;
    }
    std::vector<std::string> calls(long count) {
        std::vector<std::string> names;
        for (const Received& r : received(count)) names.push_back(r.method_and_parameter);
        return names;
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<Received> received;
    };
    static std::string between(const std::string& text, const std::string& from,
                               const std::string& to) {
        const auto start = text.find(from);
        if (start == std::string::npos) return {};
        const auto end = text.find(to, start + from.size());
        return text.substr(start + from.size(), end - start - from.size());
    }
    static std::string callOf(const std::string& request) {
        const std::string parameter = between(request, "<string>", "</string>");
        return between(request, "<methodName>", "</methodName>") +
               (parameter.empty() ? "" : " " + parameter);
    }

    std::shared_ptr<State> state_;
    LoopbackPeer peer_;
};

using Step = FlrigScript::Step;

Step answer(const std::string& value, std::chrono::milliseconds hold = {}) {
    return {Step::Kind::Answer, flrigAnswer(value), hold};
}
Step step(Step::Kind kind, const std::string& bytes = {}) {
    return {kind, bytes, std::chrono::milliseconds(0)};
}

// An flrig that opens: its version, its transceiver, then the radio's answer to a read of
// frequency and mode (14.250 MHz USB).
std::vector<Step> opened(std::vector<Step> then) {
    std::vector<Step> steps{answer("<value>1.4.7</value>"), answer("<value>FT-857D</value>"),
                            answer("<value>01 42 50 00 01</value>")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

const std::string kFrameCall = "rig.cat_priority x08x00x00x00x07";
// The open's question whether the radio behind flrig answers.
const std::string kProbeCall = "rig.cat_string x00x00x00x00x03";

// flrig's refusal of a call, as an HTTP response.
const std::string kFaultBody =
    "<?xml version=\"1.0\"?><methodResponse><fault><value><struct><member><name>faultCode"
    "</name><value><i4>-1</i4></value></member><member><name>faultString</name><value>"
    "rig.cat_priority: unknown method name</value></member></struct></value></fault>"
    "</methodResponse>";
const std::string kFault =
    "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kFaultBody.size()) + "\r\n\r\n" +
    kFaultBody;

// How each answer to a frame, or none, is told, whether flrig may still have the frame, and
// whether the next frame goes through the same session; the server sees each call whole.
TEST(FlrigLine, EachAnswerToAFrameSaysWhetherItMayStillReachTheRadio) {
    const struct {
        const char* what;
        Step step;
        LineError error;
        QString detail;
        bool may_still_arrive;
        bool next_goes;  // the next frame is sent and answered (each call is a session of its own)
    } cases[] = {
        {"flrig without its radio", answer("<value><i4>0</i4></value>"), LineError::WriteFailed,
         QStringLiteral("flrig has no radio connected"), false, true},
        {"a refusal", step(Step::Kind::Answer, kFault), LineError::WriteFailed,
         QStringLiteral("flrig refused the frame (rig.cat_priority: unknown method name)"), false,
         true},
        {"another answer", answer("<value><i4>1</i4></value>"), LineError::WriteFailed,
         QStringLiteral("flrig answered the frame with something else"), true, true},
        {"no answer", step(Step::Kind::Silent), LineError::Timeout,
         QStringLiteral("flrig did not answer within 500 ms"), true, false},
        {"hung up", step(Step::Kind::HangUp), LineError::WriteFailed,
         QStringLiteral("the server closed the connection"), true, true},
        {"not HTTP", step(Step::Kind::Answer, "SSH-2.0-OpenSSH_9.2p1\r\n"), LineError::WriteFailed,
         QStringLiteral("the server is not flrig (it said \"SSH-2.0-OpenSSH_9.2p1\")"), true, true},
        {"a head that floods", step(Step::Kind::Answer, kFloodingHead), LineError::WriteFailed,
         kFloodedText, true, true},
        {"a body that drips",
         step(Step::Kind::Drip, "HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n"),
         LineError::Timeout, QStringLiteral("flrig did not answer within 500 ms"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlrigScript flrig(opened({c.step, answer("<value>OK</value>")}));
        FlrigLine line(addressOf(flrig.name()));
        ASSERT_TRUE(line.open(flrig.name(), 4800).ok());
        const auto start = std::chrono::steady_clock::now();
        const LineResult failed = line.write(kFrame, sizeof kFrame);
        // The write's limit holds whatever the server does (a loose bound: a loaded machine).
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        EXPECT_EQ(failed.error, c.error);
        EXPECT_EQ(failed.detail, c.detail) << failed.detail.toStdString();
        EXPECT_EQ(failed.may_still_arrive, c.may_still_arrive);
        EXPECT_EQ(failed.recovers, c.next_goes);
        const LineResult next = line.write(kFrame, sizeof kFrame);
        EXPECT_EQ(next.ok(), c.next_goes) << next.detail.toStdString();
        if (!c.next_goes) {
            // Said again as what happened before; nothing sent.
            EXPECT_EQ(next.detail, QStringLiteral("given up after an earlier write: ") + c.detail);
        }
        line.close();
        const long calls = c.next_goes ? 5 : 4;
        std::vector<std::string> expected{"main.get_version", "rig.get_xcvr", kProbeCall,
                                          kFrameCall};
        if (c.next_goes) expected.push_back(kFrameCall);
        EXPECT_EQ(flrig.calls(calls), expected);
    }
}

// The trace holds each call and flrig's answer to it: the checks at Open, a frame taken, a frame
// refused with a fault, and the failure that follows.
TEST(FlrigLine, TheTraceSaysEachCallAndItsAnswer) {
    FlrigScript flrig(opened({answer("<value>OK</value>"), step(Step::Kind::Answer, kFault)}));
    std::vector<std::string> said;
    {
        const TraceCapture trace;
        Port port;
        ASSERT_TRUE(port.open(flrig.name(), 4800).ok());
        EXPECT_TRUE(port.write(kFrame, sizeof kFrame).ok());
        EXPECT_FALSE(port.write(kFrame, sizeof kFrame).ok());
        port.close();
        said = trace.lines();
    }
    const std::string name = flrig.name().toStdString();
    const std::string asked = "flrig asked " + kFrameCall + ", answered HTTP 200 ";
    const std::vector<std::string> expected{
        "open " + name + " at 4800 baud",
        "flrig asked main.get_version, answered HTTP 200 \"1.4.7\"",
        "flrig asked rig.get_xcvr, answered HTTP 200 \"FT-857D\"",
        "flrig asked " + kProbeCall + ", answered HTTP 200 \"01 42 50 00 01\"",
        "opened " + name + " at 4800 baud",
        "send 08 00 00 00 07 set mode FM",
        asked + "\"OK\"",
        "send 08 00 00 00 07 set mode FM",
        asked + "fault -1 (rig.cat_priority: unknown method name)",
        "not sent: write failed: flrig refused the frame (rig.cat_priority: unknown method name)",
        "close " + name,
        "closed"};
    ASSERT_EQ(said.size(), expected.size()) << ::testing::PrintToString(said);
    for (std::size_t i = 0; i < said.size(); ++i) {
        // The second frame waits for its turn after the first: how long is the clock's.
        EXPECT_EQ(said[i].substr(0, said[i].find(" (waits ")), expected[i]);
    }
}

TEST(FlrigLine, AFrameThatCouldNotBeSentNeverArrivesLater) {
    auto flrig = std::make_unique<FlrigScript>(opened({}));
    FlrigLine line(addressOf(flrig->name()));
    ASSERT_TRUE(line.open(flrig->name(), 4800).ok());
    const QString port = flrig->port();
    flrig.reset();  // nobody listens any more
    const LineResult failed = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(failed.error, LineError::WriteFailed);
    EXPECT_EQ(failed.detail, QStringLiteral("connection refused"));
    EXPECT_FALSE(failed.may_still_arrive);
}

// flrig writes a frame only once its own poll has the radio's line free, and then answers: the
// next frame keeps its spacing from that answer, not from the start of the call. Open's read
// of the radio counts as a frame: flrig 1.4.7 sends the poll it held back the moment the read
// is done, and a press at once after Open would have that poll right behind it.
TEST(FlrigLine, TheNextFrameKeepsItsSpacingFromFlrigsAnswer) {
    const std::uint8_t kSetFrequency[] = {0x14, 0x57, 0x25, 0x00, 0x01};
    const struct {
        const char* what;
        const std::uint8_t* first;  // none: Open's read is the frame before
        std::chrono::milliseconds spacing;
    } cases[] = {
        {"after a frame", kFrame, std::chrono::milliseconds(100)},
        {"after a set frequency", kSetFrequency, std::chrono::milliseconds(200)},
        {"after Open's read", nullptr, std::chrono::milliseconds(100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first frame held 80 ms, as behind a poll.
        std::vector<Step> then;
        if (c.first) then.push_back(answer("<value>OK</value>", std::chrono::milliseconds(80)));
        then.push_back(answer("<value>OK</value>"));
        FlrigScript flrig(opened(then));
        // Through the port object, whose spacing counts from the end of each write: flrig's
        // answer.
        platform::Port port;
        ASSERT_TRUE(port.open(flrig.name(), 4800).ok());
        if (c.first) {
            ASSERT_TRUE(port.write(c.first, 5).ok());
        }
        ASSERT_TRUE(port.write(kFrame, sizeof kFrame).ok());
        const std::size_t calls = c.first ? 5 : 4;
        const auto got = flrig.received(calls);
        ASSERT_EQ(got.size(), calls);
        EXPECT_GE(got[calls - 1].at - got[calls - 2].answered_at, c.spacing);
    }
}

// What each program says that ends the opening, and how the line words it.
TEST(RigPeerLine, OpenFailsSayingWhy) {
    // Another XML-RPC server: it knows no main.get_version.
    const std::string fault =
        "<value><struct><member><name>faultCode</name><value><int>-1</int></value></member>"
        "<member><name>faultString</name><value>unknown method</value></member></struct></value>";
    const std::string fault_body =
        "<?xml version=\"1.0\"?><methodResponse><fault>" + fault + "</fault></methodResponse>";
    const struct {
        const char* name;
        bool flrig;  // else rigctld
        std::vector<std::string> answers;
        QString detail;
    } cases[] = {
        {"rigctld with Hamlib's words for RPRT",
         false,
         {"RPRT -6\n"},
         QStringLiteral("rigctld answered RPRT -6 (IO error)")},
        {"rigctld with the radio switched off",
         false,
         {kDumpState, "get_powerstat:\nPower Status: 0\nRPRT 0\n"},
         QStringLiteral("rigctld has the radio switched off")},
        // rig.get_xcvr is empty until flrig has a transceiver going.
        {"flrig without a radio",
         true,
         {flrigAnswer("<value>1.4.7</value>"), flrigAnswer("<value></value>")},
         QStringLiteral("flrig has no radio connected")},
        // flrig 2 names its transceiver NONE until one is chosen, and sends frames nowhere.
        {"flrig 2 without a transceiver",
         true,
         {flrigAnswer("<value>2.0.05</value>"), flrigAnswer("<value>NONE</value>")},
         QStringLiteral("flrig has no transceiver configured")},
        // The radio behind flrig gone (switched off, its cable out): flrig says so to a read,
        // 1.4.7 and 2.0 alike, and to nothing else.
        {"flrig whose radio does not answer",
         true,
         {flrigAnswer("<value>1.4.7</value>"), flrigAnswer("<value>FT-857D</value>"),
          flrigAnswer("<value>No response: FT-857D</value>")},
         QStringLiteral("the radio behind flrig does not answer")},
        // Held to the opening's limit, and told by what it said.
        {"a server that floods", true, {kFloodingHead}, kFloodedText},
        {"a fault is not flrig",
         true,
         {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(fault_body.size()) + "\r\n\r\n" +
          fault_body},
         QStringLiteral("the server is not flrig")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackPeer peer("127.0.0.1", scripted(c.answers, c.flrig ? "</methodCall>" : "\n"));
        const QString name = c.flrig ? flrigName(peer) : rigctldName(peer);
        std::unique_ptr<Line> line;
        if (c.flrig) {
            line = std::make_unique<FlrigLine>(addressOf(name));
        } else {
            line = std::make_unique<RigctldLine>(addressOf(name));
        }
        const LineResult opened = line->open(name, 4800);
        EXPECT_EQ(opened.error, LineError::OpenFailed);
        EXPECT_EQ(opened.detail, c.detail);
        EXPECT_FALSE(line->isOpen());
    }
}

}  // namespace
}  // namespace platform
