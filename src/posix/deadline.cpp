// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/deadline.h"

#include <algorithm>
#include <cerrno>

namespace posix {

int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

int pollUntil(pollfd* fds, nfds_t count, Clock::time_point deadline) {
    for (;;) {
        const int ready = ::poll(fds, count, msLeft(deadline));
        if (ready >= 0 || errno != EINTR) return ready;
    }
}

int pollOneUntil(int fd, short events, Clock::time_point deadline, short* revents) {
    pollfd pfd{fd, events, 0};
    const int ready = pollUntil(&pfd, 1, deadline);
    if (revents) *revents = pfd.revents;
    return ready;
}

}  // namespace posix
