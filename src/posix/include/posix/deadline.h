// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <poll.h>

#include <chrono>

namespace posix {

using Clock = std::chrono::steady_clock;

// Whole milliseconds left until `deadline`, rounded up, never below 0: what poll() takes.
int msLeft(Clock::time_point deadline);

// poll() until `deadline`: a signal that interrupts it does not end the wait early. Returns what
// poll() returns (the number of ready descriptors, 0 when the deadline passed, -1 with errno set
// on an error other than EINTR).
int pollUntil(pollfd* fds, nfds_t count, Clock::time_point deadline);

// The same for one descriptor and the events wanted; its revents are left in `revents` when
// given.
int pollOneUntil(int fd, short events, Clock::time_point deadline, short* revents = nullptr);

}  // namespace posix
