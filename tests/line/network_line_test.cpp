// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network lines through the port object, against servers on loopback that the test scripts
// byte for byte: frames on the wire raw and in Telnet, every address of a name, IPv6.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "cat/commands.h"
#include "line/port.h"
#include "loopback_peer.h"
#include "scripted_server.h"

namespace {

using testsupport::LoopbackPeer;
using testsupport::Received;
using testsupport::silent;
using namespace testsupport::rfc2217;

TEST(NetworkLinePort, FramesGoOutWholeRawAndEscapedInTelnet) {
    const cat::Frame frame = cat::frame_for(cat::Command::ModeDig);
    const std::string dig(reinterpret_cast<const char*>(frame.data()), frame.size());
    const std::string odd("\xFF\x0D\xFF\x00\x01", 5);  // no button sends it; the line must not care

    auto telnet_got = std::make_shared<Received>();
    LoopbackPeer telnet("127.0.0.1", scriptedServer(answers(), telnet_got));
    auto raw_got = std::make_shared<Received>();
    LoopbackPeer raw("127.0.0.1", [raw_got](int& fd) { raw_got->takeAll(fd); });

    platform::Port port;
    for (LoopbackPeer* server : {&telnet, &raw}) {
        const bool is_telnet = server == &telnet;
        // Spaces around a typed name are not part of it.
        const QString name =
            QString::fromStdString(is_telnet ? "rfc2217://127.0.0.1:" + server->port()
                                             : "  tcp://localhost:" + server->port() + " ");
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(port.open(name, 4800).ok());
        EXPECT_TRUE(port.isOpen());
        EXPECT_EQ(port.portName(), name);
        EXPECT_EQ(port.baudRate(), 4800);
        EXPECT_EQ(port.open(name, 4800).error, platform::LineError::OpenFailed);
        EXPECT_TRUE(port.write(frame.data(), frame.size()).ok());
        EXPECT_TRUE(port.write(reinterpret_cast<const std::uint8_t*>(odd.data()), odd.size()).ok());
        port.close();
        EXPECT_FALSE(port.isOpen());
        ASSERT_TRUE(server->waitAnswered(1));
    }
    EXPECT_EQ(raw_got->get(), dig + odd);
    // In Telnet a timing mark (IAC DO TIMING-MARK) once the line is set up and after each frame;
    // this server leaves them unanswered.
    const std::string mark = kIac + "\xFD\x06";
    EXPECT_EQ(telnet_got->get(),
              mark + dig + mark + std::string("\xFF\xFF\x0D\xFF\xFF\x00\x01", 7) + mark);
}

// tests/support/two_addresses.sh runs this where localhost has both loopback addresses, in each
// order.
TEST(NetworkLinePort, EveryAddressOfANameIsTried) {
    const std::vector<std::string> addresses = testsupport::localhostLoopbacks();
    if (addresses.size() < 2) {
        GTEST_SKIP() << "localhost does not resolve to two loopback addresses on this machine";
    }

    // The server listens on the second address; the first refuses on the same port.
    LoopbackPeer server(addresses[1], silent);
    const testsupport::LoopbackServer refusing(
        addresses[0], testsupport::LoopbackServer::Mode::kRefusing, server.port());

    platform::Port port;
    const platform::LineResult opened =
        port.open(QString::fromStdString("tcp://localhost:" + server.port()), 4800);
    EXPECT_TRUE(opened.ok()) << opened.detail.toStdString();
    port.close();
}

TEST(NetworkLinePort, ABracketedIpv6AddressOpens) {
    std::unique_ptr<LoopbackPeer> server;
    try {
        server = std::make_unique<LoopbackPeer>("::1", silent);
    } catch (const std::exception&) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    platform::Port port;
    const platform::LineResult opened =
        port.open(QString::fromStdString("tcp://[::1]:" + server->port()), 4800);
    EXPECT_TRUE(opened.ok()) << opened.detail.toStdString();
    port.close();
}

}  // namespace
