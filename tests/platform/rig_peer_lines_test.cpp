// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The rigctld and flrig lines against a loopback server playing the program in the states the
// real one cannot be put in here: rigctld refusing with RPRT -n, flrig without a radio, an
// answer that never comes. The real programs' tests are in tests/e2e.
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loopback_peer.h"
#include "platform/flrig_line.h"
#include "platform/rigctld_line.h"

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
const std::string kSent = "send_cmd_rx: \\0x08\\0x00\\0x00\\0x00\\0x07 0\nReply: \n";

QString rigctldName(const LoopbackPeer& peer) {
    return QStringLiteral("rigctld://127.0.0.1:") + QString::fromStdString(peer.port());
}

TEST(RigctldLine, RefusedFrameFailsButTheLineStaysOpen) {
    LoopbackPeer peer(
        "127.0.0.1",
        scripted({kDumpState, kPowerOn, kSent + "RPRT -9\n", kSent + "RPRT 0\n"}, "\n"));
    RigctldLine line;
    ASSERT_TRUE(line.open(rigctldName(peer), 4800).ok());
    const LineResult refused = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(refused.error, LineError::WriteFailed);
    EXPECT_EQ(refused.detail,
              QStringLiteral("rigctld answered RPRT -9 (command rejected by the rig)"));
    EXPECT_TRUE(line.write(kFrame, sizeof kFrame).ok());
}

TEST(RigctldLine, NoAnswerIsATimeOutAndEndsTheSession) {
    LoopbackPeer peer("127.0.0.1", scripted({kDumpState, kPowerOn, ""}, "\n"));
    RigctldLine line;
    ASSERT_TRUE(line.open(rigctldName(peer), 4800).ok());
    const LineResult timed_out = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(timed_out.error, LineError::Timeout);
    // A late answer would be taken for the next frame's: nothing more goes through this session.
    const LineResult after = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(after.error, LineError::WriteFailed);
    EXPECT_EQ(after.detail, QStringLiteral("rigctld did not answer within 500 ms"));
    line.close();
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

// An flrig that opens: its version, then its transceiver.
std::vector<Step> opened(std::vector<Step> then) {
    std::vector<Step> steps{answer("<value>1.4.7</value>"), answer("<value>FT-857D</value>")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

const std::string kFrameCall = "rig.cat_priority x08x00x00x00x07";

// How each answer to a frame, or none, is told, whether flrig may still have the frame, and
// whether the next frame goes through the same session; the server sees each call whole.
TEST(FlrigLine, EachAnswerToAFrameSaysWhetherItMayStillReachTheRadio) {
    const std::string fault_body =
        "<?xml version=\"1.0\"?><methodResponse><fault><value><struct><member><name>faultCode"
        "</name><value><i4>-1</i4></value></member><member><name>faultString</name><value>"
        "rig.cat_priority: unknown method name</value></member></struct></value></fault>"
        "</methodResponse>";
    const struct {
        const char* what;
        Step step;
        LineError error;
        QString detail;
        bool may_still_arrive;
        bool next_goes;  // the next frame is sent and answered in the same session
    } cases[] = {
        {"flrig without its radio", answer("<value><i4>0</i4></value>"), LineError::WriteFailed,
         QStringLiteral("flrig has no radio connected"), false, true},
        {"a refusal",
         step(Step::Kind::Answer, "HTTP/1.1 200 OK\r\nContent-Length: " +
                                      std::to_string(fault_body.size()) + "\r\n\r\n" + fault_body),
         LineError::WriteFailed,
         QStringLiteral("flrig refused the frame (rig.cat_priority: unknown method name)"), false,
         true},
        {"another answer", answer("<value><i4>1</i4></value>"), LineError::WriteFailed,
         QStringLiteral("flrig answered the frame with something else"), true, true},
        {"no answer", step(Step::Kind::Silent), LineError::Timeout,
         QStringLiteral("flrig did not answer within 500 ms"), true, false},
        {"hung up", step(Step::Kind::HangUp), LineError::WriteFailed,
         QStringLiteral("the server closed the connection"), true, false},
        {"not HTTP", step(Step::Kind::Answer, "SSH-2.0-OpenSSH_9.2p1\r\n"), LineError::WriteFailed,
         QStringLiteral("the server is not flrig (it said \"SSH-2.0-OpenSSH_9.2p1\")"), true,
         false},
        {"a head that floods", step(Step::Kind::Answer, kFloodingHead), LineError::WriteFailed,
         kFloodedText, true, false},
        {"a body that drips",
         step(Step::Kind::Drip, "HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n"),
         LineError::Timeout, QStringLiteral("flrig did not answer within 500 ms"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlrigScript flrig(opened({c.step, answer("<value>OK</value>")}));
        FlrigLine line;
        ASSERT_TRUE(line.open(flrig.name(), 4800).ok());
        const auto start = std::chrono::steady_clock::now();
        const LineResult failed = line.write(kFrame, sizeof kFrame);
        // The write's limit holds whatever the server does (a loose bound: a loaded machine).
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        EXPECT_EQ(failed.error, c.error);
        EXPECT_EQ(failed.detail, c.detail) << failed.detail.toStdString();
        EXPECT_EQ(failed.may_still_arrive, c.may_still_arrive);
        const LineResult next = line.write(kFrame, sizeof kFrame);
        EXPECT_EQ(next.ok(), c.next_goes) << next.detail.toStdString();
        if (!c.next_goes) {
            EXPECT_EQ(next.detail, c.detail);  // said again, nothing sent
        }
        line.close();
        const long calls = c.next_goes ? 4 : 3;
        std::vector<std::string> expected{"main.get_version", "rig.get_xcvr", kFrameCall};
        if (c.next_goes) expected.push_back(kFrameCall);
        EXPECT_EQ(flrig.calls(calls), expected);
    }
}

TEST(FlrigLine, AFrameThatCouldNotBeSentNeverArrivesLater) {
    auto flrig = std::make_unique<FlrigScript>(opened({}));
    FlrigLine line;
    ASSERT_TRUE(line.open(flrig->name(), 4800).ok());
    const QString port = flrig->port();
    flrig.reset();  // nobody listens any more
    const LineResult failed = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(failed.error, LineError::WriteFailed);
    EXPECT_EQ(failed.detail, QStringLiteral("connection refused"));
    EXPECT_FALSE(failed.may_still_arrive);
}

// flrig writes a frame only once its own poll has the radio's line free, and then answers: the
// next frame keeps its spacing from that answer, not from the start of the call.
TEST(FlrigLine, TheNextFrameKeepsItsSpacingFromFlrigsAnswer) {
    const std::uint8_t kSetFrequency[] = {0x14, 0x57, 0x25, 0x00, 0x01};
    const struct {
        const std::uint8_t* first;
        std::chrono::milliseconds spacing;
    } cases[] = {
        {kFrame, std::chrono::milliseconds(100)},
        {kSetFrequency, std::chrono::milliseconds(200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing.count());
        // The first frame held 80 ms, as behind a poll.
        FlrigScript flrig(opened({answer("<value>OK</value>", std::chrono::milliseconds(80)),
                                  answer("<value>OK</value>")}));
        FlrigLine line;
        ASSERT_TRUE(line.open(flrig.name(), 4800).ok());
        ASSERT_TRUE(line.write(c.first, 5).ok());
        ASSERT_TRUE(line.write(kFrame, sizeof kFrame).ok());
        const auto got = flrig.received(4);
        ASSERT_EQ(got.size(), 4u);
        EXPECT_GE(got[3].at - got[2].answered_at, c.spacing);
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
        std::unique_ptr<Line> line;
        if (c.flrig) {
            line = std::make_unique<FlrigLine>();
        } else {
            line = std::make_unique<RigctldLine>();
        }
        const LineResult opened = line->open(c.flrig ? flrigName(peer) : rigctldName(peer), 4800);
        EXPECT_EQ(opened.error, LineError::OpenFailed);
        EXPECT_EQ(opened.detail, c.detail);
        EXPECT_FALSE(line->isOpen());
    }
}

}  // namespace
}  // namespace platform
