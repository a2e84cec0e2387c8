// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>

#include "tcp_system.h"

namespace platform::tcp_system {

// Works on the socket's native descriptor through plain system calls and keeps no state between
// them. The setters ignore a refusal, so the connection goes on without the option;
// lookAcknowledged reports errors to its caller.
void prepare(asio::ip::tcp::socket& socket) {
    ::fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
}

void limitUnacknowledged(asio::ip::tcp::socket& socket, std::chrono::milliseconds limit) {
    // TCP_USER_TIMEOUT counts in milliseconds: a limit of 10000 ms goes in as 10000.
    const unsigned ms = static_cast<unsigned>(limit.count());
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &ms, sizeof ms);
}

void acknowledgeAtOnce(asio::ip::tcp::socket& socket) {
    // Not permanent: the kernel may return to delayed acknowledgements by itself.
    const int quick = 1;
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &quick, sizeof quick);
}

Delivery lookAcknowledged(asio::ip::tcp::socket& socket, std::uint64_t /*sent*/) {
    const int fd = socket.native_handle();
    // For TCP, SIOCOUTQ counts the bytes written and not yet acknowledged (those not yet sent
    // included).
    int unacknowledged = 0;
    if (::ioctl(fd, SIOCOUTQ, &unacknowledged) < 0) {
        return {false, false, std::error_code(errno, std::system_category())};
    }
    if (unacknowledged == 0) return {true, false, {}};
    // No events requested: poll reports POLLERR and POLLHUP regardless, and the zero timeout keeps
    // it from blocking.
    pollfd state{fd, 0, 0};
    if (::poll(&state, 1, 0) > 0 && (state.revents & (POLLERR | POLLHUP)) != 0) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        // A hang-up may leave no pending error; EPIPE then keeps the result from reading as
        // success.
        return {false, false, std::error_code(error != 0 ? error : EPIPE, std::system_category())};
    }
    // Still in flight: waitAcknowledged pauses and asks again.
    return {};
}

QString systemWords(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

}  // namespace platform::tcp_system
