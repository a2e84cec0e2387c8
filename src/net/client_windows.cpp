// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The TCP link on Windows Sockets 2; client_posix.cpp is the same module on POSIX sockets.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "client_state.h"
#include "net/client.h"

namespace {

constexpr WORD kWinsockVersion = MAKEWORD(2, 2);
using client_state::kRecvMax;
using client_state::szServerName;
using client_state::TcpPort;

// Holds INVALID_SOCKET whenever no connection is up; a connection that is up holds the one
// outstanding start-up of the socket library, which Stop balances.
SOCKET ConnectSocket = INVALID_SOCKET;

}  // namespace

bool Client::Start() {
    if (ConnectSocket != INVALID_SOCKET) {
        std::printf("Already connected!\n");
        return false;
    }
    if (szServerName == nullptr || TcpPort == nullptr) {
        std::printf("No server given!\n");
        return false;
    }
    WSADATA wsaData;
    const int started = WSAStartup(kWinsockVersion, &wsaData);
    if (started != 0) {
        std::printf("WSAStartup failed: %d\n", started);
        return false;
    }

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* result = nullptr;
    const int iResult = getaddrinfo(szServerName, TcpPort, &hints, &result);
    if (iResult != 0) {
        std::printf("getaddrinfo failed: %d\n", iResult);
        WSACleanup();
        return false;
    }

    // As on POSIX: a name may stand for several addresses, and the server need listen on only
    // one of them, so each is tried in the resolver's order.
    bool socketMade = false;
    int socketError = 0;
    for (const addrinfo* ptr = result; ptr != nullptr && ConnectSocket == INVALID_SOCKET;
         ptr = ptr->ai_next) {
        const SOCKET candidate = socket(ptr->ai_family, ptr->ai_socktype, ptr->ai_protocol);
        if (candidate == INVALID_SOCKET) {
            socketError = WSAGetLastError();
            continue;
        }
        socketMade = true;
        if (connect(candidate, ptr->ai_addr, static_cast<int>(ptr->ai_addrlen)) == 0) {
            ConnectSocket = candidate;
        } else {
            closesocket(candidate);
        }
    }
    freeaddrinfo(result);

    if (ConnectSocket == INVALID_SOCKET) {
        if (socketMade) {
            std::printf("Unable to connect to server!\n");
        } else {
            std::printf("Error at socket(): %d\n", socketError);
        }
        WSACleanup();
        return false;
    }
    return true;
}

void Client::Stop() {
    if (ConnectSocket == INVALID_SOCKET) {
        return;
    }
    if (shutdown(ConnectSocket, SD_SEND) == SOCKET_ERROR) {
        std::printf("shutdown failed: %d\n", WSAGetLastError());
    }
    closesocket(ConnectSocket);
    ConnectSocket = INVALID_SOCKET;
    WSACleanup();
}

bool Client::Send(char* szMsg) {
    if (ConnectSocket == INVALID_SOCKET) {
        return false;
    }
    const std::size_t length = std::strlen(szMsg);
    std::size_t sent = 0;
    // A blocking send takes every byte as a rule; should it take fewer, the rest still goes.
    // An empty text still makes its one send call, so that a broken connection shows. Windows
    // raises no signal for a peer that has gone.
    do {
        const std::size_t left = length - sent;
        const int chunk = left > 0x40000000 ? 0x40000000 : static_cast<int>(left);
        const int count = send(ConnectSocket, szMsg + sent, chunk, 0);
        if (count == SOCKET_ERROR) {
            std::printf("send failed: %d\n", WSAGetLastError());
            Stop();
            return false;
        }
        sent += static_cast<std::size_t>(count);
    } while (sent < length);
    return true;
}

bool Client::Recv() {
    if (ConnectSocket == INVALID_SOCKET) {
        return false;
    }
    char recvbuf[kRecvMax];
    const int received = recv(ConnectSocket, recvbuf, static_cast<int>(kRecvMax), 0);
    if (received <= 0) {
        return false;
    }
    client_state::keepReceived(recvbuf, static_cast<std::size_t>(received));
    return true;
}
