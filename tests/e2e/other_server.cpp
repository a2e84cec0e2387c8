// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "other_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace e2e {

// Serves a greeting on a loopback TCP port, one client at a time. The port is left at zero for
// bind, so the kernel picks a free one and getsockname reads it back. The thread starts last, once
// fd_ is listening; without a greeting none starts, and connections just wait in the backlog.
OtherServer::OtherServer(std::string greeting) : greeting_(std::move(greeting)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd_ >= 0) ::close(fd_);
        throw std::runtime_error("no loopback listener");
    }
    port_ = ntohs(address.sin_port);
    if (!greeting_.empty()) thread_ = std::thread([this] { serve(); });
}

OtherServer::~OtherServer() {
    ::shutdown(fd_, SHUT_RDWR);
    // The shutdown wakes a blocked accept; joining before close keeps the thread off a descriptor
    // number already freed.
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
}

void OtherServer::serve() {
    for (;;) {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        ::send(client, greeting_.data(), greeting_.size(), MSG_NOSIGNAL);
        char buffer[256];
        ::recv(client, buffer, sizeof buffer, 0);  // its request, then it hangs up
        ::close(client);
    }
}

}  // namespace e2e
