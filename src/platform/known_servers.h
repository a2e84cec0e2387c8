// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/local_servers.h"
#include "platform/network_address.h"

namespace platform {

// A program that holds the radio and that the port box looks for on this machine, on every
// system (local_servers.cpp, local_servers_windows.cpp): the network schemes' programs, at their
// default ports.
struct KnownServer {
    std::uint16_t port;
    const char* name;     // the line's name
    const char* program;  // its program's name, without a path or .exe
    const char* label;    // how the operator knows it
};

inline constexpr auto kKnownServers = [] {
    std::array<KnownServer, std::ranges::count_if(kNetworkSchemes, &NetworkScheme::holdsRadio)>
        known{};
    std::size_t next = 0;
    for (const NetworkScheme& scheme : kNetworkSchemes) {
        if (!scheme.holdsRadio()) continue;
        known[next++] = {scheme.default_port, scheme.holder.local_name, scheme.holder.program,
                         scheme.holder.label};
    }
    return known;
}();

// The port box's entry for `known`, listening here and owned by `program` (empty where the owner
// could not be read): its own label when the program is the one expected, else the owner named.
LocalServer localServerEntry(const KnownServer& known, const std::string& program);

}  // namespace platform
