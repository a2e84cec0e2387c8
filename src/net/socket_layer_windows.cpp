// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <winsock2.h>
#include <ws2tcpip.h>

#include <climits>

#include "socket_layer.h"

namespace socket_layer {

int startup() {
    WSADATA wsaData;
    return WSAStartup(MAKEWORD(2, 2), &wsaData);
}

void cleanup() { WSACleanup(); }

int lastError() { return WSAGetLastError(); }

// The outcome starts at NoSocket, becomes Refused once any address yields a socket, and Up when
// one connects. With one address that gets no socket and a second that refuses, the result is
// Refused.
Connected connectTo(const char* server, const char* port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* result = nullptr;
    const int resolved = getaddrinfo(server, port, &hints, &result);
    if (resolved != 0) return {Connected::NotResolved, resolved};

    Connected connected{Connected::NoSocket, 0};
    for (const addrinfo* ptr = result; ptr != nullptr; ptr = ptr->ai_next) {
        const SOCKET candidate = socket(ptr->ai_family, ptr->ai_socktype, ptr->ai_protocol);
        if (candidate == INVALID_SOCKET) {
            // Read at once, before later socket calls can overwrite it. While no socket has been
            // made, the last address's error replaces earlier ones.
            if (connected.outcome == Connected::NoSocket) connected.code = WSAGetLastError();
            continue;
        }
        connected.outcome = Connected::Refused;
        if (connect(candidate, ptr->ai_addr, static_cast<int>(ptr->ai_addrlen)) == 0) {
            // The open socket passes to the caller, who must close it.
            connected = {Connected::Up, 0, static_cast<Handle>(candidate)};
            break;
        }
        closesocket(candidate);
    }
    // Freed only after the loop, which walks this list and connects to addresses held in it.
    freeaddrinfo(result);
    return connected;
}

// Windows raises no signal for a peer that has gone, and a blocking send is not cut short by one.
long sendOnce(Handle socket, const char* data, std::size_t length) {
    // Winsock takes the length as an int. A longer text goes in part, and the caller's loop sends
    // the rest: 3,000,000,000 bytes are offered as 2,147,483,647 first.
    const int chunk = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    const int count = send(static_cast<SOCKET>(socket), data, chunk, 0);
    return count == SOCKET_ERROR ? -1 : count;
}

long receiveOnce(Handle socket, char* buffer, std::size_t capacity) {
    // Capping only shortens the read; bytes beyond it stay queued for the next receive.
    const int length = capacity > INT_MAX ? INT_MAX : static_cast<int>(capacity);
    const int count = recv(static_cast<SOCKET>(socket), buffer, length, 0);
    return count == SOCKET_ERROR ? -1 : count;
}

bool shutdownSending(Handle socket) {
    return shutdown(static_cast<SOCKET>(socket), SD_SEND) != SOCKET_ERROR;
}

void close(Handle socket) { closesocket(static_cast<SOCKET>(socket)); }

}  // namespace socket_layer
