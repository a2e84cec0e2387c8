// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/local_servers.h"
#include "line/network_address.h"

namespace platform {

// The network schemes' programs that hold the radio, at their default ports: what the port box
// looks for on this machine (host/local_servers.h).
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

}  // namespace platform
