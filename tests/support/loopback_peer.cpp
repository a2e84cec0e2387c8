// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "loopback_peer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "posix/deadline.h"

namespace testsupport {

LoopbackPeer::LoopbackPeer(const std::string& address, Behaviour behaviour)
    : server_(address), behaviour_(std::move(behaviour)) {
    // Started in the body, once every member the thread uses has been built.
    thread_ = std::thread(&LoopbackPeer::serve, this);
}

LoopbackPeer::~LoopbackPeer() {
    stopping_ = true;
    // Waits for a behaviour that is still running; the members serve() uses are destroyed only
    // after this.
    thread_.join();
}

void LoopbackPeer::serve() {
    while (!stopping_) {
        // Short waits, so that the destructor is never kept waiting for long.
        posix::UniqueFd accepted = server_.acceptWithin(std::chrono::milliseconds(20));
        if (!accepted) continue;
        // Ownership leaves `accepted` here, so a behaviour can close the descriptor itself without
        // it being closed a second time.
        int fd = accepted.release();
        behaviour_(fd);
        posix::UniqueFd(fd).reset();  // closed before it counts, unless the behaviour has
        {
            // The lock is needed although answered_ is atomic: without it the count could rise
            // between a waiter's check and its sleep, and the notification would be lost.
            const std::lock_guard<std::mutex> lock(mutex_);
            ++answered_;
        }
        answered_changed_.notify_all();
    }
}

bool LoopbackPeer::waitAnswered(long count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The count runs from construction, not from this call, so a total already reached returns
    // true at once.
    return answered_changed_.wait_for(lock, timeout, [&] { return answered_ >= count; });
}

std::string readSome(int fd, std::size_t max) {
    const auto deadline = posix::Clock::now() + std::chrono::milliseconds(kPeerWaitMs);
    if (posix::pollOneUntil(fd, POLLIN, deadline) <= 0) return {};
    std::string bytes(max, '\0');
    const ssize_t n = recv(fd, bytes.data(), max, 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a broken connection an error to return, not a SIGPIPE that could end
        // the process.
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
    // Tells serve() that the descriptor is gone; closing the old number again could hit one reused
    // since.
    fd = -1;
}

}  // namespace testsupport
