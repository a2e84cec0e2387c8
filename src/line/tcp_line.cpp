// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/tcp_line.h"

#include <QCoreApplication>

namespace platform {

std::optional<LineResult> TcpLine::refuseOpen() const {
    if (!open_) return std::nullopt;
    return LineResult{LineError::OpenFailed,
                      QCoreApplication::translate("Line", "port is already open")};
}

std::optional<LineResult> TcpLine::refuseWrite() const {
    if (!open_) {
        return LineResult{LineError::NotOpen,
                          QCoreApplication::translate("Line", "port is not open")};
    }
    // Only a broken line is refused here; a lost one passes, though markLost has aborted its
    // connection too.
    if (!broken_.isEmpty() && !lost_) {
        return LineResult{LineError::WriteFailed,
                          QCoreApplication::translate("Line", "given up after an earlier write: %1")
                              .arg(broken_)};
    }
    return std::nullopt;
}

void TcpLine::opened(const QString& name, std::int32_t baud_rate) {
    open_ = true;
    name_ = name;
    baud_rate_ = baud_rate;
    restored();
}

// The name and rate keep the values of the last open.
void TcpLine::closed() {
    open_ = false;
    broken_.clear();
    lost_ = false;
}

// Later writes are refused with this detail until restored, opened, closed or markLost changes the
// state. The detail must not be empty, as refuseWrite reads an empty broken_ as no failure.
void TcpLine::markBroken(const QString& detail) {
    broken_ = detail;
    lost_ = false;
    connection_.abort();
}

// open_ stays true, so refuseOpen still turns down a second open.
void TcpLine::markLost(const QString& detail) {
    broken_ = detail;
    lost_ = true;
    connection_.abort();
}

void TcpLine::restored() {
    broken_.clear();
    lost_ = false;
}

}  // namespace platform
