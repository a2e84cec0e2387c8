// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/client.h"

#include <cstring>
#include <string>

#include "client_state.h"

char rxMsg[513] = {};

namespace {

// Own copies of what SetServer was given; the pointers stay null until then.
std::string serverNameStorage;
std::string tcpPortStorage;

}  // namespace

namespace client_state {

const char* szServerName = nullptr;
const char* TcpPort = nullptr;

void keepReceived(const char* buffer, std::size_t received) {
    // The whole array, rxMsg[512] included, so that rxMsg always ends in a zero.
    std::memset(rxMsg, 0, sizeof rxMsg);
    std::strncpy(rxMsg, buffer, received);
}

}  // namespace client_state

using client_state::szServerName;
using client_state::TcpPort;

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

void mojaSetServer(const char* host, const char* port) { Client::SetServer(host, port); }

int mojaConnect() { return Client::Start() ? 1 : 0; }

void mojaDisconnect() { Client::Stop(); }

void mojaSend(char* str) { Client::Send(str); }

int mojaReceive() { return Client::Recv() ? 1 : 0; }
