// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "socket_layer.h"

namespace socket_layer {

int startup() { return 0; }

void cleanup() {}

int lastError() { return errno; }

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
        const int candidate = socket(ptr->ai_family, ptr->ai_socktype, ptr->ai_protocol);
        if (candidate == -1) {
            if (connected.outcome == Connected::NoSocket) connected.code = errno;
            continue;
        }
        connected.outcome = Connected::Refused;
        if (connect(candidate, ptr->ai_addr, ptr->ai_addrlen) == 0) {
            connected = {Connected::Up, 0, candidate};
            break;
        }
        ::close(candidate);
    }
    freeaddrinfo(result);
    return connected;
}

long sendOnce(Handle socket, const char* data, std::size_t length) {
    // MSG_NOSIGNAL turns a closed peer into EPIPE instead of a SIGPIPE that would end the
    // program, without touching the process's signal dispositions.
    for (;;) {
        const ssize_t count = send(static_cast<int>(socket), data, length, MSG_NOSIGNAL);
        if (count != -1 || errno != EINTR) return static_cast<long>(count);
    }
}

long receiveOnce(Handle socket, char* buffer, std::size_t capacity) {
    return static_cast<long>(recv(static_cast<int>(socket), buffer, capacity, 0));
}

bool shutdownSending(Handle socket) { return shutdown(static_cast<int>(socket), SHUT_WR) == 0; }

// close() releases the descriptor even when it reports an error, so it is never retried.
void close(Handle socket) { ::close(static_cast<int>(socket)); }

}  // namespace socket_layer
