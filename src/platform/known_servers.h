// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/local_servers.h"

namespace platform {

// A program that holds the radio and that the port box looks for on this machine, on every
// system (local_servers.cpp, local_servers_windows.cpp).
struct KnownServer {
    std::uint16_t port;
    const char* name;     // the line's name
    const char* program;  // its program's name, without a path or .exe
    const char* label;    // how the operator knows it
};

inline constexpr std::array<KnownServer, 2> kKnownServers{{
    {4532, "rigctld://127.0.0.1", "rigctld", "rigctld (Hamlib)"},
    {12345, "flrig://127.0.0.1", "flrig", "flrig"},
}};

// The port box's entry for `known`, listening here and owned by `program` (empty where the owner
// could not be read): its own label when the program is the one expected, else the owner named.
LocalServer localServerEntry(const KnownServer& known, const std::string& program);

}  // namespace platform
