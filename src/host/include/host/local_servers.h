// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A program on this machine that holds the radio and passes frames on, as the port box offers
// it.
struct LocalServer {
    std::string name;         // the line's name for the port box: "rigctld://127.0.0.1"
    std::string description;  // for the operator: "rigctld (Hamlib) on this machine, port 4532"
};

// A program that holds the radio and that the port box looks for on this machine, at its
// usual port.
struct KnownServer {
    std::uint16_t port;
    const char* name;     // the line's name
    const char* program;  // its program's name, without a path or .exe
    const char* label;    // how the operator knows it
};

// The port box's entry for `known`, listening here and owned by `program` (empty where the owner
// could not be read): its own label when the program is the one expected, else the owner named.
LocalServer localServerEntry(const KnownServer& known, const std::string& program);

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

// Each of `known` (rigctld at 127.0.0.1:4532 and flrig at 127.0.0.1:12345, say) that listens on
// this machine, in that order. Found without a connection (nothing reaches the radio): from the
// kernel's list of listening sockets (its socket diagnostics, else /proc/net/tcp and tcp6), the
// program named from the process that owns the socket where that may be read.
std::vector<LocalServer> findLocalServers(std::span<const KnownServer> known);

// The name that reaches process `pid` through the panel when it is one of `known` (its command
// name `program`) listening on this machine where 127.0.0.1 reaches it: "rigctld://127.0.0.1",
// with ":PORT" when it listens elsewhere than its default port. Empty for any other program, or
// where its descriptors may not be read.
std::string sharingNameOf(std::int64_t pid, const std::string& program,
                          std::span<const KnownServer> known);

}  // namespace platform
