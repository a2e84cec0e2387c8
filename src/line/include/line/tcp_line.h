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
// that broke, after which every write fails with why until the line is closed and opened again.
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
    // "port is not open" while it is not; why the session broke once it has.
    std::optional<LineResult> refuseWrite() const;
    // The line is open as `name` at `baud_rate`, its session whole.
    void opened(const QString& name, std::int32_t baud_rate);
    // The line is closed; the connection must be ended already.
    void closed();
    // Every write fails with `detail` from now on; the connection is reset at once, so that
    // nothing still queued in it leaves later.
    void markBroken(const QString& detail);
    const QString& broken() const { return broken_; }

    TcpConnection connection_;

private:
    bool open_ = false;
    QString name_;
    std::int32_t baud_rate_ = 0;
    QString broken_;
};

}  // namespace platform
