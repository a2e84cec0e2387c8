// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// The socket calls of the TCP link, one file per system: POSIX sockets (socket_layer_posix.cpp)
// and Windows Sockets 2 (socket_layer_windows.cpp). client.cpp holds the link's whole logic and
// every text it prints; these only make the calls and pass their results on.
namespace socket_layer {

// A socket; kInvalid when there is none (-1, and INVALID_SOCKET, all bits set, on Windows).
using Handle = std::intptr_t;
inline constexpr Handle kInvalid = -1;

// Starts the socket library for one connection: 0, or the number its start-up returned (Windows:
// WSAStartup). Each start that returned 0 is balanced by one cleanup(). POSIX has none: 0.
int startup();
void cleanup();

// The last failed socket call's error number on this thread: errno, or WSAGetLastError().
int lastError();

// How a connect to SERVER:PORT went: resolved with getaddrinfo (IPv4 and IPv6, TCP), each
// address tried in the resolver's order until one connects.
struct Connected {
    enum Outcome { Up, NotResolved, NoSocket, Refused } outcome = Refused;
    int code = 0;              // NotResolved: getaddrinfo's result; NoSocket: the socket error
    Handle socket = kInvalid;  // Up: the connected, blocking socket
};
Connected connectTo(const char* server, const char* port);

// One send call of `length` bytes from `data`: the count taken, or -1 with lastError() set. A
// signal that cuts the call short before any byte is retried; a peer that has gone makes it fail
// rather than raise a signal.
long sendOnce(Handle socket, const char* data, std::size_t length);

// One receive call of at most `capacity` bytes: the count, 0 at the peer's end, -1 on failure.
long receiveOnce(Handle socket, char* buffer, std::size_t capacity);

// Shuts down the sending direction: false, with lastError() set, when it fails.
bool shutdownSending(Handle socket);

// Releases the socket; the result is not examined.
void close(Handle socket);

}  // namespace socket_layer
