// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loopback_server.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "posix/deadline.h"

namespace testsupport {
namespace {

// Long enough for any sane loopback exchange under the sanitizers, short enough that a broken
// test ends on its own.
constexpr std::chrono::milliseconds kWait{10000};

// Takes the cause from errno, so it is called after a system call that failed, or with errno set
// by hand.
[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& address, Mode mode, const std::string& port)
    : address_(address) {
    if (address != "127.0.0.1" && address != "::1") {
        errno = EINVAL;
        fail("loopback addresses only");
    }
    // Numeric only: the server never asks the resolver.
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    // getaddrinfo reports through its return value and not dependably through errno, so EINVAL is
    // put there for fail().
    if (getaddrinfo(address.c_str(), port.c_str(), &hints, &found) != 0) {
        errno = EINVAL;
        fail("getaddrinfo");
    }
    listener_.reset(
        socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol));
    if (!listener_) {
        freeaddrinfo(found);
        fail("socket");
    }
    if (found->ai_family == AF_INET6) {
        // ::1 only, whatever the system's default for dual-stack sockets.
        const int on = 1;
        setsockopt(listener_.get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    }
    const int bound = bind(listener_.get(), found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (bound == -1) fail("bind");
    if (mode == Mode::kListening && listen(listener_.get(), 64) == -1) fail("listen");
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    // With port "0" the kernel picks the number at bind, so the bound address is asked back and
    // port_ is filled from it. sockaddr_storage has room for IPv4 and IPv6 alike.
    if (getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&local), &length) == -1) {
        fail("getsockname");
    }
    char service[NI_MAXSERV] = {};
    getnameinfo(reinterpret_cast<sockaddr*>(&local), length, nullptr, 0, service, sizeof service,
                NI_NUMERICSERV);
    port_ = service;
}

posix::UniqueFd LoopbackServer::acceptWithin(std::chrono::milliseconds timeout) {
    // A timeout and a failed poll both give an empty descriptor. Unlike accept(), this leaves
    // peer_ alone and does not throw when accept4 fails.
    if (posix::pollOneUntil(listener_.get(), POLLIN, posix::Clock::now() + timeout) != 1) return {};
    return posix::UniqueFd(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
}

bool LoopbackServer::hasPendingConnection() const {
    // A deadline of now makes this a single look. The connection stays queued for a later accept.
    return posix::pollOneUntil(listener_.get(), POLLIN, posix::Clock::now()) == 1;
}

bool LoopbackServer::accept() {
    if (posix::pollOneUntil(listener_.get(), POLLIN, posix::Clock::now() + kWait) != 1) {
        return false;
    }
    // The earlier peer is closed only once a new connection is waiting, so a timeout above leaves
    // it in place.
    closePeer();
    peer_.reset(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!peer_) fail("accept");
    // kWait is 10,000 ms, which gives 10 whole seconds. These timeouts keep a single recv in
    // readToEnd or send in write from blocking for ever.
    const timeval wait{static_cast<time_t>(kWait.count() / 1000), 0};
    setsockopt(peer_.get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(peer_.get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    return true;
}

std::string LoopbackServer::readToEnd() {
    std::string received;
    char chunk[65536];
    for (;;) {
        const ssize_t count = recv(peer_.get(), chunk, sizeof chunk, 0);
        if (count > 0) {
            received.append(chunk, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            // An orderly end, a receive timeout and a broken connection all return the bytes so
            // far; an interrupted call goes round again.
            return received;
        }
    }
}

void LoopbackServer::write(const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            send(peer_.get(), bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        // An interrupted send is tried again, while a timeout or a broken connection throws. After
        // a short send the loop goes on from the first byte not taken.
        if (count == -1 && errno != EINTR) fail("send");
        if (count > 0) written += static_cast<std::size_t>(count);
    }
}

std::string freePort(const std::string& address) {
    // The string is copied before the temporary server is destroyed and lets the port go. Nothing
    // reserves the port after that, so another process may take it.
    return LoopbackServer(address, LoopbackServer::Mode::kRefusing).port();
}

std::vector<std::string> localhostLoopbacks() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    std::vector<std::string> addresses;
    // When localhost does not resolve, the list is empty and nothing is thrown.
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        char numeric[NI_MAXHOST] = {};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, numeric, sizeof numeric, nullptr, 0,
                        NI_NUMERICHOST) != 0) {
            continue;
        }
        const std::string address = numeric;
        if ((address == "127.0.0.1" || address == "::1") &&
            std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
            addresses.push_back(address);
        }
    }
    freeaddrinfo(found);
    return addresses;
}

}  // namespace testsupport
