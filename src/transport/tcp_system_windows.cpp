// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TCP_INFO_v0 (SIO_TCP_INFO) came with Windows 10 1703.
#ifndef NTDDI_VERSION
#define NTDDI_VERSION 0x0A000003
#endif
// Winsock first, then what builds on it.
// clang-format off
#include <winsock2.h>
#include <mstcpip.h>
#include <windows.h>
#include <ws2tcpip.h>
// clang-format on

#include <algorithm>
#include <cstdint>

#include "tcp_system.h"
#include "transport/windows_error.h"

#ifndef TCP_MAXRT
#define TCP_MAXRT 5  // ws2ipdef.h: seconds a connection may retransmit before it is given up
#endif

namespace platform::tcp_system {

void prepare(asio::ip::tcp::socket& socket) {
    // A socket is inherited by programs started with handles passed on unless it is told not to.
    ::SetHandleInformation(
        reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(socket.native_handle())),
        HANDLE_FLAG_INHERIT, 0);
}

// wine 8 refuses TCP_MAXRT (WSAENOPROTOOPT) and the acknowledgement frequency (WSAEOPNOTSUPP):
// there the system's own limits hold, which is no reason to fail a connection.
void limitUnacknowledged(asio::ip::tcp::socket& socket, std::chrono::milliseconds limit) {
    const DWORD seconds = static_cast<DWORD>(std::max<long long>(1, limit.count() / 1000));
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_MAXRT,
                 reinterpret_cast<const char*>(&seconds), sizeof seconds);
}

void acknowledgeAtOnce(asio::ip::tcp::socket& socket) {
    // Every segment acknowledged as it comes, rather than every second one or after 200 ms.
    TCP_ACK_FREQUENCY_PARAMETERS every{1};
    DWORD returned = 0;
    ::WSAIoctl(socket.native_handle(), SIO_TCP_SET_ACK_FREQUENCY, &every, sizeof every, nullptr, 0,
               &returned, nullptr, nullptr);
}

Delivery lookAcknowledged(asio::ip::tcp::socket& socket, std::uint64_t sent) {
    DWORD version = 0;
    TCP_INFO_v0 info{};
    DWORD returned = 0;
    if (::WSAIoctl(socket.native_handle(), SIO_TCP_INFO, &version, sizeof version, &info,
                   sizeof info, &returned, nullptr, nullptr) != 0) {
        const int error = ::WSAGetLastError();
        // A system that cannot tell (before Windows 10 1703, or wine) has the bytes taken: that
        // is as much as it can say.
        if (error == WSAEOPNOTSUPP || error == WSAEINVAL) return {true, false, {}};
        return {false, false, std::error_code(error, std::system_category())};
    }
    if (info.State == TCPSTATE_CLOSED) return {false, false, asio::error::connection_reset};
    // Everything handed over has left (BytesOut) and none of it waits for its acknowledgement
    // (BytesInFlight).
    return {info.BytesOut >= sent && info.BytesInFlight == 0, false, {}};
}

QString systemWords(const std::error_code& error) {
    if (error.category() == std::system_category()) {
        return windowsErrorText(static_cast<unsigned long>(error.value()));
    }
    return QString::fromLocal8Bit(error.message());
}

}  // namespace platform::tcp_system
