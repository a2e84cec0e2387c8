#include "loopback_peer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace testsupport {
namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeout_ms) > 0;
}

}  // namespace

LoopbackPeer::LoopbackPeer(const std::string& address, Behaviour behaviour)
    : address_(address), behaviour_(std::move(behaviour)) {
    if (address != "127.0.0.1" && address != "::1") {
        throw std::invalid_argument("loopback addresses only");
    }
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), "0", &hints, &found) != 0) fail("getaddrinfo");
    listener_ = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (listener_ == -1) {
        freeaddrinfo(found);
        fail("socket");
    }
    const int on = 1;
    if (found->ai_family == AF_INET6)
        setsockopt(listener_, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    const bool bound = bind(listener_, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!bound || listen(listener_, 64) != 0) {
        close(listener_);
        fail("bind and listen");
    }
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
    char service[NI_MAXSERV] = {};
    getnameinfo(reinterpret_cast<sockaddr*>(&local), length, nullptr, 0, service, sizeof service,
                NI_NUMERICSERV);
    port_ = service;
    thread_ = std::thread(&LoopbackPeer::serve, this);
}

LoopbackPeer::~LoopbackPeer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

void LoopbackPeer::serve() {
    while (!stopping_) {
        // Short polls, so that the destructor is never kept waiting for long.
        if (!readable(listener_, 20)) continue;
        int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd == -1) continue;
        behaviour_(fd);
        if (fd != -1) close(fd);
        ++answered_;
    }
}

bool LoopbackPeer::waitAnswered(long count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (answered_ < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string readSome(int fd, std::size_t max) {
    if (!readable(fd, kPeerWaitMs)) return {};
    std::string bytes(max, '\0');
    const ssize_t n = recv(fd, bytes.data(), max, 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void echo(int& fd) {
    for (;;) {
        const std::string bytes = readSome(fd);
        if (bytes.empty() || !writeAll(fd, bytes)) return;
    }
}

void resetConnection(int& fd) {
    const linger now{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(fd);
    fd = -1;
}

}  // namespace testsupport
