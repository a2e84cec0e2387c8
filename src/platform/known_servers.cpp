// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "known_servers.h"

namespace platform {

// Words one entry: the name comes from the table either way, while the description leads with the
// known label, the owner's name or, when that is empty, "a program", so an unexpected owner shows.
LocalServer localServerEntry(const KnownServer& known, const std::string& program) {
    const std::string port = std::to_string(known.port);
    if (program == known.program) {
        return {known.name, std::string(known.label) + " on this machine, port " + port};
    }
    return {known.name, (program.empty() ? std::string("a program") : program) +
                            " on this machine, port " + port + ", where " + known.label +
                            " listens"};
}

}  // namespace platform
