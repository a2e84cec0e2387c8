// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/local_servers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line/known_servers.h"
#include "loopback_server.h"

namespace {

// The port box's finder, on the system's table of listening sockets: a program of this machine
// on rigctld's port is offered, named by its process, without a connection to it.
TEST(WindowsLocalServers, AListenerOnRigctldsPortIsOfferedWithItsProgram) {
    LoopbackServer listener("", false, 4532);
    if (!listener.bound()) GTEST_SKIP() << "port 4532 is taken here";
    const std::vector<platform::LocalServer> servers =
        platform::findLocalServers(platform::kKnownServers);
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(servers[0].name, "rigctld://127.0.0.1");
    // Windows names the owning process; wine's table gives every socket owner 0, and then the
    // program is not named.
    const std::string named =
        "windows_serial_tests on this machine, port 4532, the usual port of rigctld (Hamlib)";
    const std::string unnamed =
        "a program on this machine, port 4532, the usual port of rigctld (Hamlib)";
    EXPECT_TRUE(servers[0].description == named || servers[0].description == unnamed)
        << servers[0].description;
    // Nothing connected: the listener's one connection is still to come, and this one ends it.
    const SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(4532);
    ASSERT_EQ(connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    closesocket(probe);
    EXPECT_EQ(listener.received(), "");
}

}  // namespace
