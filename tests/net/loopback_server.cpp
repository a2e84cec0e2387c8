/*
 * Binds a TCP listener on one loopback address and serves one peer at a time through blocking
 * calls with a time limit. The constructor resolves the address, binds, listens if asked and reads
 * back the port for the client. Accept then sets peer_, on which ReadToEnd and Write work, so it
 * has to come before them. ClosePeer puts peer_ back to -1, which lets Accept and the destructor
 * call it whether or not there is a peer.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

// Long enough for any sane loopback exchange under the sanitizers, short enough that a broken
// test ends on its own.
constexpr int kWaitMs = 10000;

// Builds the exception from errno, so errno must hold the cause when this is called.
[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& address, Mode mode, const std::string& port) {
    if (address != "127.0.0.1" && address != "::1") {
        errno = EINVAL;
        Fail("loopback addresses only");
    }
    // Numeric only: the server never asks the resolver.
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* result = nullptr;
    if (getaddrinfo(address.c_str(), port.c_str(), &hints, &result) != 0) {
        // getaddrinfo reports through its return value, so errno is set by hand for Fail.
        errno = EINVAL;
        Fail("getaddrinfo");
    }
    listener_ = socket(result->ai_family, result->ai_socktype, result->ai_protocol);
    if (listener_ == -1) {
        freeaddrinfo(result);
        Fail("socket");
    }
    if (result->ai_family == AF_INET6) {
        // ::1 only, whatever the system's default for dual-stack sockets.
        const int on = 1;
        setsockopt(listener_, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    }
    const int bound = bind(listener_, result->ai_addr, result->ai_addrlen);
    freeaddrinfo(result);
    if (bound == -1) {
        // A constructor that throws never reaches the destructor, so the listener is closed by
        // hand here and in the later failures.
        close(listener_);
        Fail("bind");
    }
    if (mode == Mode::kListening && listen(listener_, 4) == -1) {
        close(listener_);
        Fail("listen");
    }
    // With port "0" the kernel chooses the number at bind, so the real one is read back from the
    // socket.
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length) == -1) {
        close(listener_);
        Fail("getsockname");
    }
    char service[NI_MAXSERV] = {};
    getnameinfo(reinterpret_cast<sockaddr*>(&local), length, nullptr, 0, service, sizeof service,
                NI_NUMERICSERV);
    port_ = service;
}

LoopbackServer::~LoopbackServer() {
    ClosePeer();
    close(listener_);
}

bool LoopbackServer::Accept() {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, kWaitMs) != 1) {
        return false;
    }
    // A former peer is dropped only once a new connection is waiting; a wait that times out leaves
    // it in place.
    ClosePeer();
    peer_ = accept(listener_, nullptr, nullptr);
    if (peer_ == -1) {
        Fail("accept");
    }
    // 10000 ms become 10 s, after which a blocked recv or send on the peer fails instead of
    // hanging.
    const timeval wait{kWaitMs / 1000, 0};
    setsockopt(peer_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(peer_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    return true;
}

bool LoopbackServer::HasPendingConnection() const {
    pollfd waiting{listener_, POLLIN, 0};
    return poll(&waiting, 1, 0) == 1;
}

std::string LoopbackServer::ReadToEnd() {
    std::string received;
    char chunk[65536];
    for (;;) {
        const ssize_t count = recv(peer_, chunk, sizeof chunk, 0);
        if (count > 0) {
            received.append(chunk, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return received;
        }
    }
}

void LoopbackServer::Write(const std::string& bytes) {
    std::size_t written = 0;
    // send may take only part: if 3 of 10 bytes go out, the next round offers the 7 from offset 3.
    // MSG_NOSIGNAL turns a vanished peer into an error, where SIGPIPE would end the process.
    while (written < bytes.size()) {
        const ssize_t count =
            send(peer_, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (count == -1 && errno != EINTR) {
            Fail("send");
        }
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        }
    }
}

void LoopbackServer::ClosePeer() {
    if (peer_ != -1) {
        close(peer_);
        peer_ = -1;
    }
}
