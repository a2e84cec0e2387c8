// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "host/local_servers.h"
#include "posix/unique_fd.h"
#include "proc_descriptors.h"

namespace platform {
namespace {

// The table prints each 32-bit word of an address as the number the machine holds in memory.
bool parseWord(const std::string& hex, std::uint32_t& out) {
    if (hex.size() != 8) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + hex.size()) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// Whether 127.0.0.1 (or ::1) reaches a socket bound to `address`, the address's bytes as in
// memory (one 32-bit word for AF_INET, four for AF_INET6): a loopback address or every address.
bool loopbackReaches(int family, const std::uint32_t* address) {
    if (family == AF_INET) {
        const std::uint32_t host = ntohl(address[0]);
        return host == INADDR_ANY || (host >> 24) == 127;
    }
    in6_addr a{};
    std::memcpy(a.s6_addr, address, sizeof a.s6_addr);
    return IN6_IS_ADDR_UNSPECIFIED(&a) || IN6_IS_ADDR_LOOPBACK(&a) ||
           // ::ffff:127.x.x.x, as a dual-stack program binding 127.0.0.1 shows.
           (IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127);
}

bool reachableFromLoopback(const std::string& address) {
    if (address.size() != 8 && address.size() != 32) return false;
    std::uint32_t words[4] = {};
    for (std::size_t i = 0; i < address.size() / 8; ++i) {
        if (!parseWord(address.substr(i * 8, 8), words[i])) return false;
    }
    return loopbackReaches(address.size() == 8 ? AF_INET : AF_INET6, words);
}

// The listening TCP sockets of `family` reachable from loopback, asked of the kernel's socket
// diagnostics: it looks at listening sockets only, where /proc/net/tcp walks every connection's
// slot (milliseconds on a machine with much memory). False when the kernel does not answer.
bool askListeners(int family, std::vector<ListeningSocket>& out) {
    posix::UniqueFd fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (!fd) return false;
    // The kernel answers at once; should it not, the list is not held up for long.
    const timeval answer_within{0, 200'000};
    setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &answer_within, sizeof answer_within);
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = static_cast<std::uint8_t>(family);
    ask.request.sdiag_protocol = IPPROTO_TCP;
    ask.request.idiag_states = 1u << 10;  // TCP_LISTEN
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd.get(), &ask, sizeof ask, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) != static_cast<ssize_t>(sizeof ask)) {
        return false;
    }
    alignas(nlmsghdr) char buf[16384];
    for (;;) {
        const ssize_t n = ::recv(fd.get(), buf, sizeof buf, 0);
        if (n <= 0) return false;
        int left = static_cast<int>(n);
        for (auto* h = reinterpret_cast<nlmsghdr*>(buf); NLMSG_OK(h, left);
             h = NLMSG_NEXT(h, left)) {
            if (h->nlmsg_type == NLMSG_DONE) return true;
            if (h->nlmsg_type == NLMSG_ERROR) return false;
            if (h->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) continue;
            const auto* m = static_cast<const inet_diag_msg*>(NLMSG_DATA(h));
            if (!loopbackReaches(m->idiag_family, m->id.idiag_src)) continue;
            out.push_back({ntohs(m->id.idiag_sport), m->idiag_inode});
        }
    }
}

// The same from /proc/net/tcp and tcp6, where the kernel's diagnostics cannot be asked.
void readListenerTables(std::vector<ListeningSocket>& out) {
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        while (std::getline(in, line)) {
            ListeningSocket socket;
            if (parseLoopbackListener(line, socket)) out.push_back(socket);
        }
    }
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
    if (state != "0A") return false;  // LISTEN
    const std::size_t colon = local.find(':');
    if (colon == std::string::npos || local.size() - colon - 1 != 4) return false;
    if (!reachableFromLoopback(local.substr(0, colon))) return false;
    char* end = nullptr;
    const std::string port_hex = local.substr(colon + 1);
    const unsigned long port = std::strtoul(port_hex.c_str(), &end, 16);
    if (end != port_hex.c_str() + port_hex.size()) return false;
    const unsigned long node = std::strtoul(inode.c_str(), &end, 10);
    if (end != inode.c_str() + inode.size()) return false;
    out.port = static_cast<std::uint16_t>(port);
    out.inode = node;
    return true;
}

std::vector<LocalServer> findLocalServers(std::span<const KnownServer> known_servers) {
    std::vector<LocalServer> servers;
    std::vector<ListeningSocket> listeners;
    if (!askListeners(AF_INET, listeners) || !askListeners(AF_INET6, listeners)) {
        listeners.clear();
        readListenerTables(listeners);
    }
    // The first listening socket found for each known port, and its inode.
    std::map<std::uint16_t, unsigned long> inodes;
    for (const ListeningSocket& socket : listeners) {
        for (const KnownServer& known : known_servers) {
            if (socket.port == known.port) inodes.emplace(socket.port, socket.inode);
        }
    }
    if (inodes.empty()) return servers;

    // Who owns each socket, where its descriptors may be read; stops once all are found.
    std::map<std::string, std::uint16_t> wanted;
    for (const auto& [port, inode] : inodes) {
        wanted.emplace("socket:[" + std::to_string(inode) + "]", port);
    }
    std::map<std::uint16_t, std::string> programs;
    procfs::forEachDescriptor([&](const procfs::Descriptor& d) {
        const auto hit = wanted.find(d.target);
        if (hit != wanted.end() && !programs.count(hit->second)) {
            programs[hit->second] = procfs::programOf(d.pid);
        }
        return programs.size() < wanted.size();
    });

    for (const KnownServer& known : known_servers) {
        if (!inodes.count(known.port)) continue;
        const std::string program = programs.count(known.port) ? programs[known.port] : "";
        servers.push_back(localServerEntry(known, program));
    }
    return servers;
}

std::string sharingNameOf(std::int64_t pid, const std::string& program,
                          std::span<const KnownServer> known_servers) {
    const KnownServer* known = nullptr;
    for (const KnownServer& server : known_servers) {
        if (program == server.program) known = &server;
    }
    if (!known) return {};
    std::vector<ListeningSocket> listeners;
    if (!askListeners(AF_INET, listeners) || !askListeners(AF_INET6, listeners)) {
        listeners.clear();
        readListenerTables(listeners);
    }
    std::map<std::string, std::uint16_t> ports;
    for (const ListeningSocket& socket : listeners) {
        ports.emplace("socket:[" + std::to_string(socket.inode) + "]", socket.port);
    }
    // Its default port where it listens there too, else the first of its own found.
    std::uint16_t found = 0;
    procfs::forEachDescriptorOf(pid, [&](const procfs::Descriptor& d) {
        const auto hit = ports.find(d.target);
        if (hit == ports.end()) return true;
        if (found == 0 || hit->second == known->port) found = hit->second;
        return found != known->port;
    });
    if (found == 0) return {};
    if (found == known->port) return known->name;
    return std::string(known->name) + ":" + std::to_string(found);
}

}  // namespace platform
