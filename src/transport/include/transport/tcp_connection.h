// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

#include "transport/line_result.h"

namespace platform {

// TCP for the lines that go over the network (serial servers, rigctld, flrig): connecting within
// a deadline, sending and reading within one, and the failure texts they share, so that every
// network line words a refused connection, an unknown host or a silent network alike. Built on
// Asio, the same on every system; what only a system's own TCP can tell (acknowledgements, how
// long unacknowledged bytes may wait) is one file per system behind it.

using Clock = std::chrono::steady_clock;

// "no answer within 3 s" for a deadline of `timeout_ms`.
QString noAnswerText(int timeout_ms);

// The system's words for a failure, starting in lower case as the status texts do: "connection
// refused", "the server closed the connection", "the server stopped answering", ...
QString errorText(const std::error_code& error);

// The error a read or a send gives when the server ended its side: errorText() says "the server
// closed the connection".
std::error_code serverEndedError();

// Whether `error` is the server ending the connection, in order or with a reset: a server that
// hangs up may have said why first (ser2net's "Port already in use").
bool isHangUp(const std::error_code& error);

struct Sent {
    std::size_t count = 0;   // bytes the system took
    bool timed_out = false;  // the deadline passed first
    std::error_code error;   // why the send failed; serverEndedError() when the server ended
};

struct Received {
    std::size_t count = 0;   // bytes read
    bool timed_out = false;  // nothing came before the deadline
    std::error_code error;   // why the read failed; serverEndedError() when the server ended
};

// Whether the far end has taken what was written to it.
struct Delivery {
    bool acknowledged = false;  // the far end acknowledged every byte written so far
    bool timed_out = false;     // the deadline passed first
    std::error_code error;      // why the connection broke meanwhile
};

// One connection, or none. Every call returns by its deadline; none raises SIGPIPE.
class TcpConnection {
public:
    TcpConnection();
    ~TcpConnection();  // an orderly close
    TcpConnection(TcpConnection&&) noexcept;
    TcpConnection& operator=(TcpConnection&&) noexcept;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Looks `host` up (a name, or a numeric address without brackets) and tries every address it
    // stands for in turn, each with an even share of the time left, until one connects or
    // `deadline` (which is `timeout_ms` after the start) passes. A slow name server cannot hold
    // the caller past the deadline. The connection sends each write at once (no Nagle) and gives
    // up within seconds when the network goes quiet. On failure, why, in the words above: "no
    // such host", "connection refused", "no answer within 3 s"; the connection is then closed.
    LineResult connect(const QString& host, quint16 port, Clock::time_point deadline,
                       int timeout_ms);

    bool isOpen() const;
    explicit operator bool() const { return isOpen(); }

    // Sends all `size` bytes, or as many as the system takes before `deadline`.
    Sent send(const std::uint8_t* data, std::size_t size, Clock::time_point deadline);

    // Waits until bytes come, the server ends its side or `deadline` passes, and reads what came,
    // at most `size` bytes. Once `deadline` has passed it reads nothing more (timed out), however
    // much is waiting: a loop of calls until an answer is whole ends at its deadline.
    Received receive(void* buffer, std::size_t size, Clock::time_point deadline);

    // Reads what has come already, at most `size` bytes, without waiting: a count of 0 when
    // nothing has.
    Received receiveWaiting(void* buffer, std::size_t size);

    // Waits until the far end has acknowledged every byte sent so far, the connection breaks or
    // `deadline` passes. Bytes still queued for sending count as not acknowledged.
    Delivery waitAcknowledged(Clock::time_point deadline);

    // Acknowledges what comes at once rather than with the system's delay, where the system can.
    void acknowledgeAtOnce();

    // Tells the server nothing more will be sent; reading goes on.
    void finishSending();

    // Ends the connection in order: what was sent still goes out.
    void close();

    // Drops the connection at once with everything still queued in it (a reset instead of an
    // orderly end), so that none of it goes out later.
    void abort();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// What a server wrote before it hung up, kept printable and short (at most 80 characters).
QString serverWords(const std::string& text);

}  // namespace platform
