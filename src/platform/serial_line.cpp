// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/serial_line.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>
#include <optional>
#include <vector>

#include "platform/device_holders.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "posix/deadline.h"
#endif

namespace platform {
namespace {

LineResult openFailure(const QSerialPort& port) {
    switch (port.error()) {
        case QSerialPort::PermissionError:
            return {LineError::AccessRefused, QStringLiteral("port is busy or access is denied")};
        case QSerialPort::DeviceNotFoundError:
            return {LineError::NotFound, QStringLiteral("no such port")};
        case QSerialPort::UnsupportedOperationError:
            return {LineError::SettingsRefused,
                    QStringLiteral("the device refuses these settings")};
        default:
            return {LineError::OpenFailed, port.errorString()};
    }
}

// Where the device of a port name is, as QSerialPort finds it: a path as given, a short name in
// /dev.
QString deviceOf(const QString& name) {
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./")) ||
        name.startsWith(QLatin1String("../"))) {
        return name;
    }
    return QStringLiteral("/dev/") + name;
}

// Another program that has the port open, found by its descriptors: one that takes neither a
// lock file nor exclusive mode (Hamlib's rigctld) is otherwise let in beside us.
std::optional<LineResult> heldByAnother(const QString& name) {
    const std::vector<DeviceHolder> holders =
        findDeviceHolders(QFile::encodeName(deviceOf(name)).toStdString());
    if (holders.empty()) return std::nullopt;
    const DeviceHolder& holder = holders.front();
    const QString who = holder.program.empty() ? QStringLiteral("another program")
                                               : QString::fromStdString(holder.program);
    return LineResult{LineError::AccessRefused,
                      QStringLiteral("%1 (process %2) has the port open").arg(who).arg(holder.pid)};
}

}  // namespace

struct SerialLine::Device {
    QSerialPort port;
    // The two ways write() goes; on Unix both are compiled, whichever one runs.
    LineResult writeToDescriptor(const std::uint8_t* data, std::size_t size);  // Unix only
    LineResult writeThroughQt(const std::uint8_t* data, std::size_t size);
};

SerialLine::SerialLine() : device_(std::make_unique<Device>()) {
    QSerialPort& port_ = device_->port;
    // The radio's CAT line: 8N2, no handshake. These hold for every later open.
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::TwoStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
}

SerialLine::~SerialLine() { SerialLine::close(); }

LineResult SerialLine::open(const QString& name, std::int32_t baud_rate) {
    QSerialPort& port_ = device_->port;
    if (isOpen()) {
        return {LineError::OpenFailed, QStringLiteral("port is already open")};
    }
    port_.clearError();
    port_.setPortName(name);
    if (!port_.setBaudRate(baud_rate)) {
        return {LineError::SettingsRefused, QStringLiteral("the baud rate is not valid")};
    }
    // Looked at before opening: opening applies our line settings, which would change the other
    // program's line under it.
    if (std::optional<LineResult> held = heldByAnother(name)) return *held;
    // Write only: the panel never reads, and an unread input buffer should not grow.
    if (!port_.open(QIODevice::WriteOnly)) {
        LineResult failure = openFailure(port_);
        port_.clearError();
        return failure;
    }
    // Many CAT interfaces key the transmitter or reset on DTR/RTS; keep both down. Lines that
    // have no modem signals (a pseudo-terminal) refuse this, which is harmless.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clearError();
    return {};
}

void SerialLine::close() {
    QSerialPort& port_ = device_->port;
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

bool SerialLine::isOpen() const { return device_->port.isOpen(); }

QString SerialLine::name() const { return device_->port.portName(); }

std::int32_t SerialLine::baudRate() const { return device_->port.baudRate(); }

LineResult SerialLine::write(const std::uint8_t* data, std::size_t size) {
    if (!device_->port.isOpen()) {
        return {LineError::NotOpen, QStringLiteral("port is not open")};
    }
#if defined(Q_OS_UNIX) && !defined(TESSALY_QT_WRITE_PATH)
    return device_->writeToDescriptor(data, size);
#else
    return device_->writeThroughQt(data, size);
#endif
}

#ifdef Q_OS_UNIX
LineResult SerialLine::Device::writeToDescriptor(const std::uint8_t* data, std::size_t size) {
    QSerialPort& port_ = port;
    // Straight to the driver, not through Qt's buffer: on a time-out the bytes of earlier frames
    // that the driver still queues must stay (they were reported sent), and only this frame is
    // to be given up. A frame that times out has, as a rule, not a byte in the driver's queue:
    // the queue was full before it.
    const int fd = static_cast<int>(port_.handle());
    const posix::Clock::time_point deadline =
        posix::Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    std::size_t done = 0;
    while (done < size) {
        // Try first: the driver takes bytes whenever it has room, while poll() reports room only
        // once its queue is almost empty.
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return {LineError::WriteFailed, QString::fromLocal8Bit(std::strerror(errno))};
        }
        short revents = 0;
        const int ready = posix::pollOneUntil(fd, POLLOUT, deadline, &revents);
        if (ready < 0) {
            return {LineError::WriteFailed, QString::fromLocal8Bit(std::strerror(errno))};
        }
        if (ready == 0) {
            LineResult timeout{LineError::Timeout, QStringLiteral("write timed out")};
            if (done > 0) {
                // Part of the frame is queued; sent later it would run into the next frame and
                // the radio would read a command nobody gave. Nothing queued may go out now.
                ::tcflush(fd, TCOFLUSH);
                timeout.dropped_queued = true;
            }
            return timeout;
        }
        if (revents & (POLLERR | POLLHUP | POLLNVAL)) {
            return {LineError::WriteFailed, QStringLiteral("the line is gone")};
        }
    }
    return {};
}
#endif

LineResult SerialLine::Device::writeThroughQt(const std::uint8_t* data, std::size_t size) {
    QSerialPort& port_ = port;
    port_.clearError();
    const auto length = static_cast<qint64>(size);
    if (port_.write(reinterpret_cast<const char*>(data), length) != length) {
        LineResult failure{LineError::WriteFailed, port_.errorString()};
        port_.clear(QSerialPort::Output);
        port_.clearError();
        return failure;
    }
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (port_.bytesToWrite() > 0) {
        const auto left_ms = static_cast<int>(deadline.remainingTime());
        if (left_ms > 0 && port_.waitForBytesWritten(left_ms)) {
            continue;
        }
        const QSerialPort::SerialPortError error = port_.error();
        LineResult failure =
            (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
                ? LineResult{LineError::Timeout, QStringLiteral("write timed out"), true}
                : LineResult{LineError::WriteFailed, port_.errorString(), true};
        // Here the frame cannot be told apart from what the driver queues before it: drop all,
        // so a command the operator was told had failed never goes out later.
        port_.clear(QSerialPort::Output);
        port_.clearError();
        return failure;
    }
    return {};
}

}  // namespace platform
