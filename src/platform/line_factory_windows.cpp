// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line factory of the Windows program, which has the local serial port only: a name of a
// network line (one of the network schemes, network_address.h) gets a line that says so when it is
// opened.
#include <QCoreApplication>

#include "platform/line_factory.h"
#include "platform/network_address.h"
#include "platform/serial_line.h"

namespace platform {
namespace {

class NoNetworkLine : public Line {
public:
    LineResult open(const QString&, std::int32_t) override {
        return {LineError::OpenFailed,
                QCoreApplication::translate("Line",
                                            "network lines are not part of this Windows build")};
    }
    LineResult write(const std::uint8_t*, std::size_t) override {
        return {LineError::NotOpen, QCoreApplication::translate("Line", "port is not open")};
    }
    void close() override {}
    bool isOpen() const override { return false; }
    QString name() const override { return {}; }
    std::int32_t baudRate() const override { return 0; }
};

}  // namespace

std::unique_ptr<Line> makeLine(const QString& name) {
    if (isNetworkName(name)) return std::make_unique<NoNetworkLine>();
    return std::make_unique<SerialLine>();
}

}  // namespace platform
