// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/client.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "socket_layer.h"

char rxMsg[513] = {};

namespace {

constexpr std::size_t kRecvMax = 512;

// Own copies of what SetServer was given; the pointers stay null until then.
std::string serverNameStorage;
std::string tcpPortStorage;
const char* szServerName = nullptr;
const char* TcpPort = nullptr;

// Holds kInvalid whenever no connection is up, so that a stray call never reaches a socket that
// has been closed and perhaps handed out again. A connection that is up also holds the one
// start-up of the socket library that its Stop balances.
socket_layer::Handle ConnectSocket = socket_layer::kInvalid;

// How a connect to SERVER:PORT went.
struct Connected {
    enum Outcome { Up, NotResolved, NoSocket, Refused } outcome = Refused;
    int code = 0;  // NotResolved: getaddrinfo's result; NoSocket: the first socket error
    socket_layer::Handle socket = socket_layer::kInvalid;  // Up: the connected, blocking socket
};

// One name may stand for several addresses (localhost as ::1 and 127.0.0.1, a dual-stack
// server) and the server need listen on only one of them, so an address that refuses, or whose
// family this machine cannot make a socket for, is no reason to give up: each is tried in the
// resolver's order until one connects.
Connected connectTo(const char* server, const char* port) {
    socket_layer::Address* first = nullptr;
    const int resolved = socket_layer::resolve(server, port, &first);
    if (resolved != 0) return {Connected::NotResolved, resolved};

    Connected connected{Connected::NoSocket, 0};
    for (socket_layer::Address* address = first; address != nullptr;
         address = socket_layer::next(address)) {
        const socket_layer::Handle candidate = socket_layer::openSocket(*address);
        if (candidate == socket_layer::kInvalid) {
            if (connected.outcome == Connected::NoSocket)
                connected.code = socket_layer::lastError();
            continue;
        }
        connected.outcome = Connected::Refused;
        if (socket_layer::connectSocket(candidate, *address)) {
            connected = {Connected::Up, 0, candidate};
            break;
        }
        socket_layer::close(candidate);
    }
    socket_layer::release(first);
    return connected;
}

}  // namespace

void Client::SetServer(const char* host, const char* port) {
    szServerName = nullptr;
    TcpPort = nullptr;
    if (host != nullptr) {
        serverNameStorage = host;
        szServerName = serverNameStorage.c_str();
    }
    if (port != nullptr) {
        tcpPortStorage = port;
        TcpPort = tcpPortStorage.c_str();
    }
}

bool Client::Start() {
    if (ConnectSocket != socket_layer::kInvalid) {
        std::printf("Already connected!\n");
        return false;
    }
    if (szServerName == nullptr || TcpPort == nullptr) {
        std::printf("No server given!\n");
        return false;
    }
    const int started = socket_layer::startup();
    if (started != 0) {
        std::printf("WSAStartup failed: %d\n", started);
        return false;
    }
    const Connected connected = connectTo(szServerName, TcpPort);
    switch (connected.outcome) {
        case Connected::Up:
            ConnectSocket = connected.socket;
            return true;
        case Connected::NotResolved:
            std::printf("getaddrinfo failed: %d\n", connected.code);
            break;
        case Connected::NoSocket:
            std::printf("Error at socket(): %d\n", connected.code);
            break;
        case Connected::Refused:
            std::printf("Unable to connect to server!\n");
            break;
    }
    socket_layer::cleanup();
    return false;
}

void Client::Stop() {
    if (ConnectSocket == socket_layer::kInvalid) {
        return;
    }
    if (!socket_layer::shutdownSending(ConnectSocket)) {
        std::printf("shutdown failed: %d\n", socket_layer::lastError());
    }
    socket_layer::close(ConnectSocket);
    ConnectSocket = socket_layer::kInvalid;
    socket_layer::cleanup();
}

bool Client::Send(char* szMsg) {
    if (ConnectSocket == socket_layer::kInvalid) {
        return false;
    }
    const std::size_t length = std::strlen(szMsg);
    std::size_t sent = 0;
    // A send may take part of the text; the rest still has to go. An empty text still makes its
    // one send call, so that a broken connection shows.
    do {
        const long count = socket_layer::sendOnce(ConnectSocket, szMsg + sent, length - sent);
        if (count == -1) {
            std::printf("send failed: %d\n", socket_layer::lastError());
            Stop();
            return false;
        }
        sent += static_cast<std::size_t>(count);
    } while (sent < length);
    return true;
}

bool Client::Recv() {
    if (ConnectSocket == socket_layer::kInvalid) {
        return false;
    }
    char recvbuf[kRecvMax];
    const long received = socket_layer::receiveOnce(ConnectSocket, recvbuf, kRecvMax);
    if (received <= 0) {
        return false;
    }
    // The whole array, rxMsg[512] included, so that rxMsg always ends in a zero.
    std::memset(rxMsg, 0, sizeof rxMsg);
    std::strncpy(rxMsg, recvbuf, static_cast<std::size_t>(received));
    return true;
}

void mojaSetServer(const char* host, const char* port) { Client::SetServer(host, port); }

int mojaConnect() { return Client::Start() ? 1 : 0; }

void mojaDisconnect() { Client::Stop(); }

void mojaSend(char* str) { Client::Send(str); }

int mojaReceive() { return Client::Recv() ? 1 : 0; }
