// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "loopback_server.h"

namespace testsupport {

// A LoopbackServer that answers every connection in a thread of its own, one connection after
// another, with a behaviour the test gives: echo, close half way, reset, answer slowly. Every wait
// in it is bounded, so a client that misbehaves fails its test instead of hanging it. Shared by
// the fault tests and the TCP benchmark.
class LoopbackPeer {
public:
    // Runs with the accepted connection; the peer closes it afterwards unless the behaviour
    // already has (and set the descriptor to -1).
    using Behaviour = std::function<void(int& fd)>;

    LoopbackPeer(const std::string& address, Behaviour behaviour);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    const std::string& address() const { return server_.address(); }
    // The port, in decimal, as the client is given it.
    const std::string& port() const { return server_.port(); }

    // Waits until `count` connections in all have been answered and closed; false when the wait
    // ran out first.
    bool waitAnswered(long count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    long answered() const { return answered_; }

private:
    void serve();

    LoopbackServer server_;
    Behaviour behaviour_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable answered_changed_;
    std::atomic<long> answered_{0};
    std::thread thread_;
};

// Behaviours and the pieces they are made of. Reads wait at most `kPeerWaitMs` at a time.
inline constexpr int kPeerWaitMs = 5000;

// Reads what has come, at most `max` bytes; empty at the end of the stream, on an error or when
// nothing came within kPeerWaitMs.
std::string readSome(int fd, std::size_t max = 4096);
// Writes all of `bytes`; false when the connection broke.
bool writeAll(int fd, const std::string& bytes);
// Sends every byte back as it comes, until the client shuts down its side.
void echo(int& fd);
// Ends the connection with a reset instead of an orderly close (SO_LINGER with a zero time).
void resetConnection(int& fd);

}  // namespace testsupport
