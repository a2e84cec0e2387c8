// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <winsock2.h>
#include <ws2tcpip.h>

#include <climits>

#include "socket_layer.h"

namespace socket_layer {

// WSAStartup returns its error number directly and does not leave it for WSAGetLastError, so the
// result itself is passed on.
int startup() {
    WSADATA wsaData;
    return WSAStartup(MAKEWORD(2, 2), &wsaData);
}

void cleanup() { WSACleanup(); }

int lastError() { return WSAGetLastError(); }

namespace {

addrinfo* record(Address* address) { return reinterpret_cast<addrinfo*>(address); }
// Address is never defined: a reference to one is an addrinfo under another name, and both casts
// only undo the one made in resolve or next.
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

// freeaddrinfo frees the whole chain, so it takes the head that resolve gave; every address
// reached through next goes with it.
void release(Address* first) {
    if (first != nullptr) freeaddrinfo(record(first));
}

Handle openSocket(const Address& address) {
    const addrinfo& info = record(address);
    const SOCKET made = socket(info.ai_family, info.ai_socktype, info.ai_protocol);
    // SOCKET is unsigned and as wide as a pointer, so failure is told by comparing with
    // INVALID_SOCKET, not by a sign test.
    return made == INVALID_SOCKET ? kInvalid : static_cast<Handle>(made);
}

bool connectSocket(Handle socket, const Address& address) {
    const addrinfo& info = record(address);
    return connect(static_cast<SOCKET>(socket), info.ai_addr, static_cast<int>(info.ai_addrlen)) ==
           0;
}

// Windows raises no signal for a peer that has gone, and a blocking send is not cut short by one.
long sendOnce(Handle socket, const char* data, std::size_t length) {
    // Winsock takes the length as an int. A longer text is cut to INT_MAX bytes for this call, so
    // the count can be below `length` and the caller sends the rest.
    const int chunk = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    const int count = send(static_cast<SOCKET>(socket), data, chunk, 0);
    return count == SOCKET_ERROR ? -1 : count;
}

long receiveOnce(Handle socket, char* buffer, std::size_t capacity) {
    const int length = capacity > INT_MAX ? INT_MAX : static_cast<int>(capacity);
    const int count = recv(static_cast<SOCKET>(socket), buffer, length, 0);
    // Only SOCKET_ERROR becomes -1; a count of 0 passes through as the peer's end.
    return count == SOCKET_ERROR ? -1 : count;
}

bool shutdownSending(Handle socket) {
    return shutdown(static_cast<SOCKET>(socket), SD_SEND) != SOCKET_ERROR;
}

// On Windows a socket is not a file descriptor, so it needs closesocket.
void close(Handle socket) { closesocket(static_cast<SOCKET>(socket)); }

}  // namespace socket_layer
