// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// The socket calls of the TCP link, one file per system: POSIX sockets (socket_layer_posix.cpp)
// and Windows Sockets 2 (socket_layer_windows.cpp). client.cpp holds the link's whole logic (the
// name's look-up and the loop over its addresses among it) and every text it prints; these only
// make the calls and pass their results on.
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

// One address a name resolved to: the system's own record (addrinfo), seen only through the
// calls below.
struct Address;

// Resolves SERVER:PORT for TCP, IPv4 and IPv6 (getaddrinfo): 0 and the first address in the
// resolver's order, or getaddrinfo's result and none. The list is released by release().
int resolve(const char* server, const char* port, Address** first);
// The address after `address` in its list; none after the last.
Address* next(Address* address);
void release(Address* first);

// A socket for the address's family and protocol: kInvalid, with lastError() set, when none can
// be made.
Handle openSocket(const Address& address);
// Connects `socket` to `address` (blocking): false, with lastError() set, when it fails.
bool connectSocket(Handle socket, const Address& address);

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
