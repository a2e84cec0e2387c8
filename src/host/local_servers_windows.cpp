// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// rigctld and flrig where they listen on this Windows machine: the system's table of listening
// TCP sockets with the process that owns each (GetExtendedTcpTable), the program named from
// that process's image. No connection is made. local_servers.cpp is the Linux side.
#include <winsock2.h>
#include <ws2tcpip.h>
// After winsock2.h:
#include <iphlpapi.h>
#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <map>
#include <vector>

#include "host/local_servers.h"

namespace platform {
namespace {

// The table for one address family, as the system fills it (it grows between two calls).
std::vector<unsigned char> listenerTable(ULONG family) {
    std::vector<unsigned char> table(16 * 1024);
    for (int attempt = 0; attempt < 4; ++attempt) {
        auto size = static_cast<DWORD>(table.size());
        const DWORD status = GetExtendedTcpTable(table.data(), &size, FALSE, family,
                                                 TCP_TABLE_OWNER_PID_LISTENER, 0);
        if (status == NO_ERROR) return table;
        if (status != ERROR_INSUFFICIENT_BUFFER) break;
        table.resize(size + 4096);
    }
    return {};
}

bool loopbackReaches4(DWORD address) {
    const std::uint32_t host = ntohl(address);
    return host == INADDR_ANY || (host >> 24) == 127;
}

bool loopbackReaches6(const UCHAR* address) {
    in6_addr a{};
    std::memcpy(a.s6_addr, address, sizeof a.s6_addr);
    return IN6_IS_ADDR_UNSPECIFIED(&a) || IN6_IS_ADDR_LOOPBACK(&a);
}

// Port -> owning process, for the known ports where a socket listens that loopback reaches.
std::map<std::uint16_t, DWORD> ownersOfKnownPorts(std::span<const KnownServer> known_servers) {
    std::map<std::uint16_t, DWORD> owners;
    const auto note = [&owners, known_servers](DWORD port_in_network_order, DWORD pid) {
        const auto port = ntohs(static_cast<u_short>(port_in_network_order));
        for (const KnownServer& known : known_servers) {
            if (known.port == port) owners.emplace(port, pid);
        }
    };
    const std::vector<unsigned char> v4 = listenerTable(AF_INET);
    if (!v4.empty()) {
        const auto* table = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(v4.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_TCPROW_OWNER_PID& row = table->table[i];
            if (loopbackReaches4(row.dwLocalAddr)) note(row.dwLocalPort, row.dwOwningPid);
        }
    }
    const std::vector<unsigned char> v6 = listenerTable(AF_INET6);
    if (!v6.empty()) {
        const auto* table = reinterpret_cast<const MIB_TCP6TABLE_OWNER_PID*>(v6.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_TCP6ROW_OWNER_PID& row = table->table[i];
            if (loopbackReaches6(row.ucLocalAddr)) note(row.dwLocalPort, row.dwOwningPid);
        }
    }
    return owners;
}

// The program a process runs, as its image's name without the folder and .exe ("rigctld");
// empty where the process may not be asked (another user's service, a protected process).
std::string programOf(DWORD pid) {
    if (pid == 0) return {};  // the system's idle process, or an owner the table does not know
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return {};
    wchar_t path[MAX_PATH * 2] = {};
    auto size = static_cast<DWORD>(std::size(path));
    const bool known = QueryFullProcessImageNameW(process, 0, path, &size) != 0;
    CloseHandle(process);
    if (!known) return {};
    const QString image = QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(
                                        path, static_cast<qsizetype>(size))))
                              .fileName();
    const QString program =
        image.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? image.chopped(4) : image;
    return program.toLower().toStdString();
}

}  // namespace

std::vector<LocalServer> findLocalServers(std::span<const KnownServer> known_servers) {
    std::vector<LocalServer> servers;
    const std::map<std::uint16_t, DWORD> owners = ownersOfKnownPorts(known_servers);
    for (const KnownServer& known : known_servers) {
        const auto owner = owners.find(known.port);
        if (owner == owners.end()) continue;
        servers.push_back(localServerEntry(known, programOf(owner->second)));
    }
    return servers;
}

}  // namespace platform
