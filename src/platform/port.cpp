// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/port.h"

#include <QCoreApplication>
#include <utility>

#include "platform/line_factory.h"

namespace platform {

// Holds at most one line object, made by makeLine from the port name, and forwards open, close and
// write to it. Writes to an open port run between two calls to the pacer, which outlives the
// individual lines. Failures come back as a LineResult.
Port::Port() : Port(FramePacer(FramePacer::chart())) {}

Port::Port(FramePacer pacer) : pacer_(std::move(pacer)) {}

Port::~Port() { close(); }

LineResult Port::open(const QString& name, std::int32_t baud_rate) {
    if (isOpen())
        return {LineError::OpenFailed, QCoreApplication::translate("Line", "port is already open")};
    std::unique_ptr<Line> line = makeLine(name);
    LineResult opened = line->open(name, baud_rate);
    // A line that failed to open is destroyed on return, and line_ stays as it was.
    if (opened.ok()) line_ = std::move(line);
    return opened;
}

void Port::close() {
    if (line_) {
        line_->close();
        line_.reset();
    }
}

bool Port::isOpen() const { return line_ && line_->isOpen(); }

QString Port::portName() const { return line_ ? line_->name() : QString(); }

std::int32_t Port::baudRate() const { return line_ ? line_->baudRate() : 0; }

LineResult Port::write(const std::uint8_t* data, std::size_t size) {
    if (!isOpen())
        return {LineError::NotOpen, QCoreApplication::translate("Line", "port is not open")};
    // An empty frame passes 0, so data is not read when size is 0.
    pacer_.beforeFrame(size > 0 ? data[size - 1] : 0);
    LineResult written = line_->write(data, size);
    pacer_.afterFrame();
    return written;
}

}  // namespace platform
