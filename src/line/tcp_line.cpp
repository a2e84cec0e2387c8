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
    if (!broken_.isEmpty()) return LineResult{LineError::WriteFailed, broken_};
    return std::nullopt;
}

void TcpLine::opened(const QString& name, std::int32_t baud_rate) {
    open_ = true;
    name_ = name;
    baud_rate_ = baud_rate;
    broken_.clear();
}

void TcpLine::closed() {
    open_ = false;
    broken_.clear();
}

void TcpLine::markBroken(const QString& detail) {
    broken_ = detail;
    connection_.abort();
}

}  // namespace platform
