// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <winsock2.h>

#include <string>
#include <thread>

// Winsock, for as long as this lives.
class Winsock {
public:
    Winsock() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~Winsock() { WSACleanup(); }
    Winsock(const Winsock&) = delete;
    Winsock& operator=(const Winsock&) = delete;
};

// A TCP socket bound to 127.0.0.1 at `port` (0: one the system picks); where it is bound in
// `address`, the port also as text in `port_text`, and whether the bind held in `bound`.
inline SOCKET loopbackSocket(u_short port, sockaddr_in& address, std::string& port_text,
                             bool* bound = nullptr) {
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool held = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (bound) *bound = held;
    int length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    port_text = std::to_string(ntohs(address.sin_port));
    return s;
}

// One connection on 127.0.0.1: what the client sent until it shut down its side, after the
// server sent `reply` and, when `close_after_reply`, closed its side.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply, bool close_after_reply = false, u_short port = 0) {
        sockaddr_in address;
        listener_ = loopbackSocket(port, address, port_, &bound_);
        listen(listener_, 1);
        thread_ = std::thread([this, reply, close_after_reply] {
            const SOCKET peer = accept(listener_, nullptr, nullptr);
            if (peer == INVALID_SOCKET) return;
            if (!reply.empty()) send(peer, reply.data(), static_cast<int>(reply.size()), 0);
            if (close_after_reply) shutdown(peer, SD_SEND);
            char buffer[256];
            for (int n; (n = recv(peer, buffer, sizeof buffer, 0)) > 0;)
                received_.append(buffer, n);
            closesocket(peer);
        });
    }
    ~LoopbackServer() {
        closesocket(listener_);
        if (thread_.joinable()) thread_.join();
    }
    const std::string& port() const { return port_; }
    bool bound() const { return bound_; }
    // Once the client has stopped.
    std::string received() {
        thread_.join();
        return received_;
    }

private:
    Winsock winsock_;
    SOCKET listener_ = INVALID_SOCKET;
    bool bound_ = false;
    std::string port_;
    std::thread thread_;
    std::string received_;
};
