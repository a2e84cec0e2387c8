// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The TCP link: one client connection per process, kept in this module's own storage.
//
// Calls come from one thread at a time. Sockets block and carry no time-out: Start waits for
// name resolution and the connect, Send until the system has taken every byte, Recv until bytes
// arrive or the peer closes. Each failure prints one line on standard output (printf); the numbers
// printed are errno (WSAGetLastError() on Windows), or the resolver's code for a failed
// getaddrinfo. Nothing raises. On Windows each connection holds one start-up of the socket
// library (WSAStartup), which its Stop, or the failing Start, balances with WSACleanup.
//
// Calling order: SetServer, then Start; any mix of Send and Recv; then Stop. Outside a
// connection (before Start, after a failed Start, after Stop, after a failed Send) Send and Recv
// return false and Stop does nothing; none of them prints anything then.

// Operations of the link. The class holds no data and is never instantiated.
class Client {
public:
    Client() = delete;

    // Copies both texts into the module's own storage for the next Start; the caller's buffers
    // may change or go away afterwards. `host` is a host name or a numeric address, `port` a
    // decimal port or a service name. A null pointer leaves that part not given. A connection
    // that is up stays up and keeps its server.
    static void SetServer(const char* host, const char* port);

    // Resolves the server (IPv4 and IPv6) and tries its addresses in the resolver's order until
    // one connects. True when the connection is up. False after any failure, with one line
    // printed: "No server given!" when SetServer has not given both texts, "getaddrinfo failed:
    // %d", "Error at socket(): %d" when no socket could be made for any address, or "Unable to
    // connect to server!". While connected it refuses with "Already connected!" and keeps the
    // connection.
    static bool Start();

    // Shuts down the sending direction and closes the connection, printing "shutdown failed:
    // %d" if the shutdown fails (the close happens all the same). Does not wait for the peer.
    static void Stop();

    // Sends the bytes of `szMsg` before its first zero, all of them, without the zero; an empty
    // text makes one send of no bytes. `szMsg` must not be null and is only read. A peer that
    // has gone makes the send fail rather than raise SIGPIPE. On failure prints "send failed: %d",
    // runs Stop and returns false; the next step is then a new Start.
    static bool Send(char* szMsg);

    // Takes what one receive returns, at most 512 bytes, into rxMsg. True when at least one byte
    // arrived. False, with nothing printed, the connection left open and rxMsg unchanged, when
    // the peer has closed its side or the receive failed; the caller ends it with Stop.
    static bool Recv();
};

// The text of the last successful Recv: the bytes received up to, not including, the first zero
// among them, then zeros to the end. rxMsg[512] is always zero, so rxMsg is always a terminated
// text, even after 512 non-zero bytes. All zero until the first successful Recv. The number of
// bytes received is not kept.
extern char rxMsg[513];

// Wrappers with integer results: 1 for true, 0 for false.
void mojaSetServer(const char* host, const char* port);
int mojaConnect();
void mojaDisconnect();
// The result of the send is dropped: a failure shows only in the printed line and in the
// connection having been closed.
void mojaSend(char* str);
int mojaReceive();
