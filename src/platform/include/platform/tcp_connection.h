// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/line_result.h"
#include "posix/deadline.h"
#include "posix/unique_fd.h"

namespace platform {

// TCP for the lines that go over the network (serial servers, rigctld, flrig): connecting within
// a deadline, sending within one, and the failure texts they share, so that every network line
// words a refused connection, an unknown host or a silent network alike.

// "no answer within 3 s" for a deadline of `timeout_ms`.
QString noAnswerText(int timeout_ms);

// The system's words for an error number, starting in lower case as the status texts do:
// "connection refused", "the server closed the connection", ...
QString errorText(int error);

struct TcpConnection {
    posix::UniqueFd fd;  // connected, non-blocking, close-on-exec; invalid on failure
    LineResult failure;  // why not, in the words above: "no such host", "connection refused",
                         // "no answer within 3 s"
};

// Looks `host` up (a name, or a numeric address without brackets) and tries every address it
// stands for in turn, each with an even share of the time left, until one connects or
// `deadline` (which is `timeout_ms` after the start) passes. A slow name server cannot hold the
// caller past the deadline. The connection sends each write at once (TCP_NODELAY) and gives up
// within seconds when the network goes quiet.
TcpConnection connectTcp(const QString& host, quint16 port, posix::Clock::time_point deadline,
                         int timeout_ms);

struct Sent {
    std::size_t count = 0;   // bytes the kernel took
    bool timed_out = false;  // the deadline passed first
    int error = 0;           // errno when the send failed
};

// Sends all `size` bytes, or as many as the kernel takes before `deadline`. Never raises
// SIGPIPE.
Sent sendBefore(int fd, const std::uint8_t* data, std::size_t size,
                posix::Clock::time_point deadline);

struct Received {
    std::size_t count = 0;   // bytes read
    bool timed_out = false;  // nothing came before the deadline
    int error = 0;           // errno when the read failed; EPIPE when the server ended its side
};

// Waits until bytes come, the server ends its side or `deadline` passes, and reads what came,
// at most `size` bytes. Once `deadline` has passed it reads nothing more (timed out), however
// much is waiting: a loop of calls until an answer is whole ends at its deadline.
Received receiveBefore(int fd, void* buffer, std::size_t size, posix::Clock::time_point deadline);

// What a server wrote before it hung up, kept printable and short (at most 80 characters).
QString serverWords(const std::string& text);

}  // namespace platform
