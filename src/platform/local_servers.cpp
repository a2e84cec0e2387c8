// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_servers.h"

#include <netinet/in.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "proc_descriptors.h"

namespace platform {
namespace {

// Finds which servers of a small fixed table listen on this machine, by reading /proc. Each line
// of the TCP tables is reduced to a port and an inode, and the first inode seen for a known port
// is kept. A walk over process descriptors then matches those inodes to their owners, whose names
// decide only the wording of an entry, not whether it is listed.
struct KnownServer {
    std::uint16_t port;
    const char* name;     // the line's name
    const char* program;  // its command name, as /proc shows it
    const char* label;    // how the operator knows it
};

// The order here is the order of the returned list.
constexpr std::array<KnownServer, 2> kKnownServers{{
    {4532, "rigctld://127.0.0.1", "rigctld", "rigctld (Hamlib)"},
    {12345, "flrig://127.0.0.1", "flrig", "flrig"},
}};

// The table prints each 32-bit word of an address as the number the machine holds in memory.
bool parseWord(const std::string& hex, std::uint32_t& out) {
    // Eight hex digits are 32 bits, so the cast below loses nothing.
    if (hex.size() != 8) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + hex.size()) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// The length picks the family: 8 digits are IPv4, 32 are IPv6, and any other length is refused.
bool reachableFromLoopback(const std::string& address) {
    if (address.size() == 8) {
        in_addr a{};
        if (!parseWord(address, a.s_addr)) return false;
        // On a little-endian machine "0100007F" lies in memory as 7F 00 00 01; ntohl() makes it
        // 0x7F000001, whose top byte is 127.
        const std::uint32_t host = ntohl(a.s_addr);
        return host == INADDR_ANY || (host >> 24) == 127;
    }
    if (address.size() == 32) {
        in6_addr a{};
        for (int i = 0; i < 4; ++i) {
            std::uint32_t word = 0;
            if (!parseWord(address.substr(static_cast<std::size_t>(i) * 8, 8), word)) {
                return false;
            }
            // Copied without a byte swap: the word already has its in-memory layout, which is the
            // network order the macros below expect.
            std::memcpy(a.s6_addr + i * 4, &word, 4);
        }
        if (IN6_IS_ADDR_UNSPECIFIED(&a) || IN6_IS_ADDR_LOOPBACK(&a)) return true;
        // ::ffff:127.x.x.x, as a dual-stack program binding 127.0.0.1 shows.
        return IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127;
    }
    return false;
}

}  // namespace

bool parseLoopbackListener(const std::string& line, ListeningSocket& out) {
    // "  0: 0100007F:11B4 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000 0 4711 ..."
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
          timeout >> inode)) {
        return false;
    }
    // The heading has enough words to pass the read above and is turned away here.
    if (state != "0A") return false;  // LISTEN
    const std::size_t colon = local.find(':');
    // Exactly four digits keep the port within 16 bits: "11B4" is 4532.
    if (colon == std::string::npos || local.size() - colon - 1 != 4) return false;
    if (!reachableFromLoopback(local.substr(0, colon))) return false;
    char* end = nullptr;
    const std::string port_hex = local.substr(colon + 1);
    const unsigned long port = std::strtoul(port_hex.c_str(), &end, 16);
    if (end != port_hex.c_str() + port_hex.size()) return false;
    const unsigned long node = std::strtoul(inode.c_str(), &end, 10);
    if (end != inode.c_str() + inode.size()) return false;
    // Written only after every check has passed, so a refused line leaves `out` as it was.
    out.port = static_cast<std::uint16_t>(port);
    out.inode = node;
    return true;
}

std::vector<LocalServer> findLocalServers() {
    std::vector<LocalServer> servers;
#ifdef __linux__
    // The first listening socket found for each known port, and its inode.
    std::map<std::uint16_t, unsigned long> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        while (std::getline(in, line)) {
            ListeningSocket socket;
            if (!parseLoopbackListener(line, socket)) continue;
            for (const KnownServer& known : kKnownServers) {
                // emplace() keeps an existing entry, so a listener from the IPv4 table wins over
                // one in tcp6 on the same port.
                if (socket.port == known.port) inodes.emplace(socket.port, socket.inode);
            }
        }
    }
    if (inodes.empty()) return servers;

    // Who owns each socket, where its descriptors may be read; stops once all are found.
    std::map<std::string, std::uint16_t> wanted;
    for (const auto& [port, inode] : inodes) {
        // The text a socket's descriptor link shows in /proc, such as "socket:[4711]".
        wanted.emplace("socket:[" + std::to_string(inode) + "]", port);
    }
    std::map<std::uint16_t, std::string> programs;
    procfs::forEachDescriptor([&](const procfs::Descriptor& d) {
        const auto hit = wanted.find(d.target);
        // Processes can share a socket, as after a fork; the first one met names it.
        if (hit != wanted.end() && !programs.count(hit->second)) {
            programs[hit->second] = procfs::programOf(d.pid);
        }
        return programs.size() < wanted.size();
    });

    for (const KnownServer& known : kKnownServers) {
        if (!inodes.count(known.port)) continue;
        const std::string port = std::to_string(known.port);
        // An owner that was not found stays empty and reads as "a program" below.
        const std::string program = programs.count(known.port) ? programs[known.port] : "";
        std::string description;
        if (program == known.program) {
            description = std::string(known.label) + " on this machine, port " + port;
        } else {
            description = (program.empty() ? std::string("a program") : program) +
                          " on this machine, port " + port + ", where " + known.label + " listens";
        }
        servers.push_back({known.name, description});
    }
#endif
    return servers;
}

}  // namespace platform
