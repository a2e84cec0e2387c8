// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loopback_ports.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "loopback_server.h"

namespace e2e {

// Finds, connects to and probes TCP ports on 127.0.0.1. acceptsConnections makes a real connection
// through connectLoopback and drops it at once, while listensOn only reads the kernel's socket
// table.
int freeLoopbackPort() { return std::stoi(testsupport::freePort()); }

int connectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // The caller now owns the descriptor and must close it, as acceptsConnections does.
    return fd;
}

bool acceptsConnections(int port) {
    const int fd = connectLoopback(port);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool listensOn(int port) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // 0A is the listening state; connections accepted on the same local port carry other
        // states.
        if (local == wanted && state == "0A") return true;
    }
    return false;
}

}  // namespace e2e
