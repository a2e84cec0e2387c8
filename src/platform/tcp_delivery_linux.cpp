// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "tcp_delivery.h"

namespace platform {

Delivery waitAcknowledged(int fd, std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    // The kernel tells no one when an acknowledgement comes: ask, more and more rarely. On
    // loopback the answer is there at once or within a few hundred microseconds; over a network
    // within a round trip, which the 2 ms steps follow closely enough.
    std::chrono::microseconds pause{25};
    constexpr std::chrono::microseconds kLongestPause{2000};
    for (;;) {
        // For TCP, SIOCOUTQ counts the bytes written and not yet acknowledged (those not yet
        // sent included).
        int unacknowledged = 0;
        if (::ioctl(fd, SIOCOUTQ, &unacknowledged) < 0) return {false, false, errno};
        if (unacknowledged == 0) return {true, false, 0};

        pollfd state{fd, 0, 0};
        if (::poll(&state, 1, 0) > 0 && (state.revents & (POLLERR | POLLHUP)) != 0) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            return {false, false, error != 0 ? error : EPIPE};
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return {false, true, 0};
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPause);
    }
}

void abortConnection(int fd) {
    const linger abort_now{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort_now, sizeof abort_now);
    ::close(fd);
}

}  // namespace platform
