#include "pty/fd_reading.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace pty {

std::vector<std::uint8_t> readFor(int fd, std::size_t count, std::chrono::milliseconds timeout) {
    std::vector<std::uint8_t> out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < count && fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) break;
        if (!(pfd.revents & POLLIN)) {
            // A hang-up with nothing to read: no more bytes will come.
            if (pfd.revents & (POLLHUP | POLLERR)) break;
            continue;
        }
        std::uint8_t buf[256];
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, count - out.size()));
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

std::vector<std::uint8_t> drainFor(int fd, std::chrono::milliseconds quiet) {
    std::vector<std::uint8_t> out;
    for (;;) {
        const auto chunk = readFor(fd, 4096, quiet);
        if (chunk.empty()) return out;
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
}

}  // namespace pty
