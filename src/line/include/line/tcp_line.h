// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "line/line.h"
#include "transport/tcp_connection.h"

namespace platform {

// What every line over TCP shares (the serial servers', rigctld's and flrig's): the connection,
// the name and rate it was opened with, the guards each Open and write begin with, and a session
// that broke. A broken session either fails every write until the line is closed and opened
// again, saying that it was given up earlier and why, or (lost) is started anew by the next
// write, on a line whose server keeps nothing of a session (rigctld, flrig).
class TcpLine : public Line {
public:
    // The most an open may take: name look-up, connecting and what the line checks or
    // negotiates, together.
    static constexpr int kOpenTimeoutMs = 3000;

    bool isOpen() const override { return open_; }
    QString name() const override { return name_; }
    std::int32_t baudRate() const override { return baud_rate_; }

protected:
    // "port is already open" while it is.
    std::optional<LineResult> refuseOpen() const;
    // "port is not open" while it is not; once the session broke for good, why, said as
    // something that happened earlier ("given up after an earlier write: ..."). A lost session
    // is no refusal: the write starts a new one.
    std::optional<LineResult> refuseWrite() const;
    // The line is open as `name` at `baud_rate`, its session whole.
    void opened(const QString& name, std::int32_t baud_rate);
    // The line is closed; the connection must be ended already.
    void closed();
    // Every write fails with `detail` from now on; the connection is reset at once, so that
    // nothing still queued in it leaves later.
    void markBroken(const QString& detail);
    // The session ended without leaving anything behind that a new one could meet (the server
    // went away, hung up or spoke out of turn): the connection is reset, and the next write
    // starts a new session before it sends.
    void markLost(const QString& detail);
    const QString& broken() const { return broken_; }
    // Whether the session was lost and the next write must start a new one first.
    bool lost() const { return lost_; }
    // A new session has started after a lost one.
    void restored();

    TcpConnection connection_;

private:
    bool open_ = false;
    QString name_;
    std::int32_t baud_rate_ = 0;
    QString broken_;
    bool lost_ = false;
};

}  // namespace platform
