// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the trace says of a line to a serial server, through the port object: the Open with the
// name and rate, the settings the server took (RFC 2217), each frame in hex and words and how
// long it waited for its turn, the radio's acknowledgements that came back, the Close. Against a
// loopback server that plays the serial server and the radio behind it.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "cat/commands.h"
#include "line/port.h"
#include "loopback_peer.h"
#include "scripted_server.h"
#include "trace_capture.h"

namespace {

using testsupport::LoopbackPeer;
using namespace testsupport::rfc2217;

// The radio behind the server: 00 for each frame that comes (five bytes or more in a read; a
// Telnet timing mark alone is three).
void acknowledgeFrames(int& fd) {
    for (std::string got; !(got = testsupport::readSome(fd)).empty();) {
        if (got.size() >= 5) testsupport::writeAll(fd, std::string(1, '\0'));
    }
}

TEST(LineTrace, SaysWhatASerialServerTookAndTheRadioAnswered) {
    LoopbackPeer telnet("127.0.0.1", [](int& fd) {
        testsupport::writeAll(fd, kDoComPort);
        std::string got;
        while (got.find(kClosingQuestion) == std::string::npos) {
            const std::string more = testsupport::readSome(fd);
            if (more.empty()) return;
            got += more;
        }
        testsupport::writeAll(fd, answers());
        acknowledgeFrames(fd);
    });
    LoopbackPeer raw("127.0.0.1", acknowledgeFrames);
    const std::string fm = "08 00 00 00 07 set mode FM";
    const struct {
        std::string name;
        std::vector<std::string> expected;  // whole lines, as regular expressions
    } cases[] = {
        {"rfc2217://127.0.0.1:" + telnet.port(),
         {"open rfc2217://127\\.0\\.0\\.1:\\d+ at 4800 baud",
          "RFC 2217: the server took port control and runs the far port at 4800 baud, 8 data "
          "bits, no parity, 2 stop bits, no flow control",
          "opened rfc2217://127\\.0\\.0\\.1:\\d+ at 4800 baud", "send " + fm,
          "send " + fm + " \\(waits \\d+\\.\\d ms for its turn\\)",
          "the far line sent 00 since the frame before", "close rfc2217://127\\.0\\.0\\.1:\\d+",
          "closed"}},
        {"tcp://127.0.0.1:" + raw.port(),
         {"open tcp://127\\.0\\.0\\.1:\\d+ at 4800 baud",
          "opened tcp://127\\.0\\.0\\.1:\\d+ at 4800 baud", "send " + fm,
          "send " + fm + " \\(waits \\d+\\.\\d ms for its turn\\)",
          "the far line sent 00 since the frame before", "close tcp://127\\.0\\.0\\.1:\\d+",
          "closed"}},
    };
    const cat::Frame frame = cat::frame_for(cat::Command::ModeFm);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> said;
        {
            const TraceCapture trace;
            platform::Port port;
            ASSERT_TRUE(port.open(QString::fromStdString(c.name), 4800).ok());
            // The second frame waits for its turn, long enough for the first one's 00 to come.
            for (int i = 0; i < 2; ++i) ASSERT_TRUE(port.write(frame.data(), frame.size()).ok());
            port.close();
            said = trace.lines();
        }
        ASSERT_EQ(said.size(), c.expected.size()) << ::testing::PrintToString(said);
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_TRUE(std::regex_match(said[i], std::regex(c.expected[i])))
                << said[i] << "\n  against " << c.expected[i];
        }
    }
}

}  // namespace
