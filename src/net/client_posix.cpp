// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The TCP link's socket calls on POSIX sockets; client_windows.cpp makes them on Windows Sockets.
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "client_state.h"
#include "net/client.h"

namespace {

constexpr int kInvalidSocket = -1;
using client_state::kRecvMax;
using client_state::szServerName;
using client_state::TcpPort;

// Holds kInvalidSocket whenever no connection is up, so that a stray call never reaches a
// descriptor that has been closed and perhaps handed out again.
int ConnectSocket = kInvalidSocket;

}  // namespace

bool Client::Start() {
    if (ConnectSocket != kInvalidSocket) {
        std::printf("Already connected!\n");
        return false;
    }
    if (szServerName == nullptr || TcpPort == nullptr) {
        std::printf("No server given!\n");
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
        return false;
    }

    // One name may stand for several addresses (localhost as ::1 and 127.0.0.1, a dual-stack
    // server) and the server need listen on only one of them, so an address that refuses, or
    // whose family this machine cannot make a socket for, is no reason to give up.
    bool socketMade = false;
    int socketError = 0;
    for (const addrinfo* ptr = result; ptr != nullptr && ConnectSocket == kInvalidSocket;
         ptr = ptr->ai_next) {
        const int candidate = socket(ptr->ai_family, ptr->ai_socktype, ptr->ai_protocol);
        if (candidate == kInvalidSocket) {
            socketError = errno;
            continue;
        }
        socketMade = true;
        if (connect(candidate, ptr->ai_addr, ptr->ai_addrlen) == 0) {
            ConnectSocket = candidate;
        } else {
            close(candidate);
        }
    }
    freeaddrinfo(result);

    if (ConnectSocket == kInvalidSocket) {
        if (socketMade) {
            std::printf("Unable to connect to server!\n");
        } else {
            std::printf("Error at socket(): %d\n", socketError);
        }
        return false;
    }
    return true;
}

void Client::Stop() {
    if (ConnectSocket == kInvalidSocket) {
        return;
    }
    if (shutdown(ConnectSocket, SHUT_WR) == -1) {
        std::printf("shutdown failed: %d\n", errno);
    }
    // close() releases the descriptor even when it reports an error, so it is never retried.
    close(ConnectSocket);
    ConnectSocket = kInvalidSocket;
}

bool Client::Send(char* szMsg) {
    if (ConnectSocket == kInvalidSocket) {
        return false;
    }
    const std::size_t length = std::strlen(szMsg);
    std::size_t sent = 0;
    // A signal may cut a blocking send short, after part of the text or before any of it; the
    // rest still has to go. An empty text still makes its one send call, so that a broken
    // connection shows. MSG_NOSIGNAL turns a closed peer into EPIPE instead of a SIGPIPE that
    // would end the program, without touching the process's signal dispositions.
    do {
        const ssize_t count = send(ConnectSocket, szMsg + sent, length - sent, MSG_NOSIGNAL);
        if (count == -1) {
            if (errno == EINTR) {
                continue;
            }
            std::printf("send failed: %d\n", errno);
            Stop();
            return false;
        }
        sent += static_cast<std::size_t>(count);
    } while (sent < length);
    return true;
}

bool Client::Recv() {
    if (ConnectSocket == kInvalidSocket) {
        return false;
    }
    char recvbuf[kRecvMax];
    const ssize_t received = recv(ConnectSocket, recvbuf, kRecvMax, 0);
    if (received <= 0) {
        return false;
    }
    client_state::keepReceived(recvbuf, static_cast<std::size_t>(received));
    return true;
}
