// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A program on this machine that holds the radio and passes frames on, as the port box offers
// it.
struct LocalServer {
    std::string name;         // the line's name for the port box: "rigctld://127.0.0.1"
    std::string description;  // for the operator: "rigctld (Hamlib) on this machine, port 4532"
};

// A listening TCP socket of this machine.
struct ListeningSocket {
    std::uint16_t port = 0;
    unsigned long inode = 0;
};

// The socket of one line of /proc/net/tcp or /proc/net/tcp6 (read where the kernel's socket
// diagnostics cannot be asked) when it listens on a loopback address or on every address (so
// that 127.0.0.1 reaches it); none for any other line (the heading, another state, an address
// of another interface).
bool parseLoopbackListener(const std::string& line, ListeningSocket& out);

// rigctld (127.0.0.1:4532) and flrig (127.0.0.1:12345) where they listen on this machine, in
// that order. Found without a connection (nothing reaches the radio): from the kernel's list of
// listening sockets (its socket diagnostics, else /proc/net/tcp and tcp6), the program named
// from the process that owns the socket where that may be read. Linux; elsewhere none.
std::vector<LocalServer> findLocalServers();

// The name that reaches process `pid` through the panel when it is rigctld or flrig (its command
// name `program`) listening on this machine where 127.0.0.1 reaches it: "rigctld://127.0.0.1",
// with ":PORT" when it listens elsewhere than its default port. Empty for any other program, or
// where its descriptors may not be read. Linux; elsewhere empty.
std::string sharingNameOf(std::int64_t pid, const std::string& program);

}  // namespace platform
