// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/port.h"

#include <QCoreApplication>
#include <utility>

#include "line/line_factory.h"
#include "line_trace.h"
#include "transport/long_wait.h"

namespace platform {

Port::Port() : Port(FramePacer(FramePacer::chart())) {}

Port::Port(FramePacer pacer) : pacer_(std::move(pacer)) {}

Port::~Port() { close(); }

void Port::setBusyNotice(std::chrono::milliseconds after, std::function<void()> begin,
                         std::function<void()> end) {
    busy_after_ = after;
    busy_begin_ = std::move(begin);
    busy_end_ = std::move(end);
}

template <typename Call>
auto Port::watched(Call call) {
    if (!busy_begin_) return call();
    const LongWait notice(LongWait::Clock::now() + busy_after_, busy_begin_);
    // Also when the call throws: a busy pointer must not outlive the wait.
    struct End {
        const LongWait& notice;
        const std::function<void()>& end;
        ~End() {
            if (notice.given() && end) end();
        }
    } const end{notice, busy_end_};
    return call();
}

LineResult Port::open(const QString& name, std::int32_t baud_rate) {
    if (isOpen())
        return {LineError::OpenFailed, QCoreApplication::translate("Line", "port is already open")};
    // No device's or host's name holds a NUL, and the system's calls would read the name only up
    // to it: "/dev/ttyUSB0" and a NUL would open /dev/ttyUSB0.
    if (name.contains(QChar(u'\0')))
        return {LineError::NotFound, QCoreApplication::translate("Line", "no such port")};
    qCDebug(trace::line).noquote() << QStringLiteral("open %1 at %2 baud").arg(name).arg(baud_rate);
    return watched([&] {
        MadeLine made = makeLine(name);
        LineResult opened = made.line ? made.line->open(name, baud_rate) : made.failure;
        if (opened.ok()) {
            line_ = std::move(made.line);
            if (const auto opcode = line_->frameAtOpen()) pacer_.frameAnswered(*opcode);
        }
        qCDebug(trace::line).noquote()
            << (opened.ok() ? QStringLiteral("opened %1 at %2 baud").arg(name).arg(baud_rate)
                            : QStringLiteral("not opened: ") + resultTraceText(opened));
        return opened;
    });
}

void Port::close() {
    if (!line_) return;
    qCDebug(trace::line).noquote() << QStringLiteral("close ") + line_->name();
    watched([this] {
        line_->close();
        line_.reset();
    });
    qCDebug(trace::line).noquote() << QStringLiteral("closed");
}

// A line is held only while it is open: Open keeps it only once it opened, Close lets it go.
bool Port::isOpen() const { return line_ != nullptr; }

QString Port::portName() const { return line_ ? line_->name() : QString(); }

std::int32_t Port::baudRate() const { return line_ ? line_->baudRate() : 0; }

LineResult Port::write(const std::uint8_t* data, std::size_t size) {
    // The one place a frame's way asks whether the port is open; the line takes it as open.
    if (!line_)
        return {LineError::NotOpen, QCoreApplication::translate("Line", "port is not open")};
    return watched([&] {
        qCDebug(trace::line).noquote() << QStringLiteral("send ") + frameTraceText(data, size) +
                                              turnTraceText(pacer_.untilNextFrame());
        pacer_.beforeFrame(size > 0 ? data[size - 1] : 0);
        LineResult written = line_->write(data, size);
        pacer_.afterFrame();
        if (!written.ok()) {
            qCDebug(trace::line).noquote()
                << QStringLiteral("not sent: ") + resultTraceText(written);
        }
        return written;
    });
}

}  // namespace platform
