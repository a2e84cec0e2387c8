// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pty/fd_reading.h"

#include <unistd.h>

#include <algorithm>

#include "posix/deadline.h"

namespace pty {

// Collects bytes from a descriptor under a time limit. readFor() fixes one deadline on entry, so a
// slow trickle does not extend it, and drainFor() repeats it until a round brings nothing.
std::vector<std::uint8_t> readFor(int fd, std::size_t count, std::chrono::milliseconds timeout) {
    std::vector<std::uint8_t> out;
    const auto deadline = posix::Clock::now() + timeout;
    while (out.size() < count && fd >= 0) {
        short revents = 0;
        if (posix::pollOneUntil(fd, POLLIN, deadline, &revents) <= 0) break;
        if (!(revents & POLLIN)) {
            // A hang-up with nothing to read: no more bytes will come.
            if (revents & (POLLHUP | POLLERR)) break;
            continue;
        }
        std::uint8_t buf[256];
        // Capped at what is still wanted, so later bytes stay for the next call.
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, count - out.size()));
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

std::vector<std::uint8_t> drainFor(int fd, std::chrono::milliseconds quiet) {
    std::vector<std::uint8_t> out;
    for (;;) {
        // With 50 ms and one byte at 10 ms, the first round ends at 50 and the empty one at 100.
        const auto chunk = readFor(fd, 4096, quiet);
        if (chunk.empty()) return out;
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
}

}  // namespace pty
