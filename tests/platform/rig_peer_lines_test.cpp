// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The rigctld and flrig lines against a loopback server playing the program in the states the
// real one cannot be put in here: rigctld refusing with RPRT -n, flrig without a radio, an
// answer that never comes. The real programs' tests are in tests/e2e.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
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

QString flrigName(const LoopbackPeer& peer) {
    return QStringLiteral("flrig://127.0.0.1:") + QString::fromStdString(peer.port());
}

TEST(FlrigLine, FrameAnsweredWithZeroSaysTheRadioIsGone) {
    LoopbackPeer peer(
        "127.0.0.1",
        scripted({flrigAnswer("<value>1.4.7</value>"), flrigAnswer("<value>FT-857D</value>"),
                  flrigAnswer("<value><i4>0</i4></value>"), flrigAnswer("<value>OK</value>")},
                 "</methodCall>"));
    FlrigLine line;
    ASSERT_TRUE(line.open(flrigName(peer), 4800).ok());
    const LineResult lost = line.write(kFrame, sizeof kFrame);
    EXPECT_EQ(lost.error, LineError::WriteFailed);
    EXPECT_EQ(lost.detail, QStringLiteral("flrig has no radio connected"));
    EXPECT_TRUE(line.write(kFrame, sizeof kFrame).ok());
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
