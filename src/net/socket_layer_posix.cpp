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

namespace {

addrinfo* record(Address* address) { return reinterpret_cast<addrinfo*>(address); }
const addrinfo& record(const Address& address) {
    return *reinterpret_cast<const addrinfo*>(&address);
}

}  // namespace

int resolve(const char* server, const char* port, Address** first) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* result = nullptr;
    const int resolved = getaddrinfo(server, port, &hints, &result);
    *first = resolved == 0 ? reinterpret_cast<Address*>(result) : nullptr;
    return resolved;
}

Address* next(Address* address) { return reinterpret_cast<Address*>(record(address)->ai_next); }

void release(Address* first) {
    if (first != nullptr) freeaddrinfo(record(first));
}

Handle openSocket(const Address& address) {
    const addrinfo& info = record(address);
    return socket(info.ai_family, info.ai_socktype, info.ai_protocol);
}

bool connectSocket(Handle socket, const Address& address) {
    const addrinfo& info = record(address);
    return connect(static_cast<int>(socket), info.ai_addr, info.ai_addrlen) == 0;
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
