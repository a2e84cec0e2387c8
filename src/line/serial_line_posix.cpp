// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "cat/line_settings.h"
#include "host/device_holders.h"
#include "host/local_servers.h"
#include "line/control_lines.h"
#include "line/known_servers.h"
#include "line/serial_line.h"
#include "posix/deadline.h"
#include "text/typed_text.h"

namespace platform {
namespace {

LineResult notOpen() {
    return {LineError::NotOpen, QCoreApplication::translate("Line", "port is not open")};
}

LineResult openFailure(const QSerialPort& port) {
    switch (port.error()) {
        case QSerialPort::PermissionError:
            return {LineError::AccessRefused,
                    QCoreApplication::translate("Line", "port is busy or access is denied")};
        case QSerialPort::DeviceNotFoundError:
            return {LineError::NotFound, QCoreApplication::translate("Line", "no such port")};
        case QSerialPort::UnsupportedOperationError:
            return {LineError::SettingsRefused,
                    QCoreApplication::translate("Line", "the device refuses these settings")};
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

// Whether the lock file that marks the port taken can be named: "LCK.." and the port's device
// path (below /dev, its slashes as underscores) in one file name, as other programs name it too.
bool lockFileNameFits(const QString& device) {
    QString lock_name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    lock_name.replace(QLatin1Char('/'), QLatin1Char('_'));
    constexpr qsizetype kMaxFileName = 255;  // NAME_MAX of Linux' file systems
    return QFile::encodeName(lock_name).size() + 5 <= kMaxFileName;
}

// A path that is there but is no terminal: taken for a serial port, it would be opened, locked
// and written to, and its holders (whoever has /dev/null open) named as the port's.
std::optional<LineResult> noSerialPort(const QString& device) {
    switch (deviceKindOf(QFile::encodeName(device).toStdString())) {
        case DeviceKind::Missing:
        case DeviceKind::Terminal:
            return std::nullopt;
        case DeviceKind::File:
            return LineResult{LineError::OpenFailed,
                              QCoreApplication::translate("Line", "not a serial port but a file")};
        case DeviceKind::Folder:
            return LineResult{LineError::OpenFailed, QCoreApplication::translate(
                                                         "Line", "not a serial port but a folder")};
        case DeviceKind::OtherDevice:
        case DeviceKind::Other:
            break;
    }
    return LineResult{LineError::OpenFailed,
                      QCoreApplication::translate("Line", "not a serial port")};
}

// The name a process gave itself, which any process chooses: shown inside the panel's words as
// a typed name is, so that it can neither reorder nor hide them.
QString programName(const DeviceHolder& holder) {
    return holder.program.empty()
               ? QCoreApplication::translate("Line", "another program")
               : QString::fromStdString(text::isolated_typed_text(holder.program));
}

// Another program that has the port open, found by its descriptors: one that takes neither a
// lock file nor exclusive mode (Hamlib's rigctld) is otherwise let in beside us. Where it is a
// rigctld or flrig listening here, the detail names the line that shares the radio with it.
std::optional<LineResult> heldByAnother(const HolderCheck& check) {
    if (check.holders.empty()) return std::nullopt;
    const DeviceHolder& holder = check.holders.front();
    QString detail = QCoreApplication::translate("Line", "%1 (process %2) has the port open")
                         .arg(programName(holder))
                         .arg(holder.pid);
    const std::string sharing = sharingNameOf(holder.pid, holder.program, kKnownServers);
    if (!sharing.empty()) {
        detail += QCoreApplication::translate("Line",
                                              "; to share the radio with it, choose %1 as the port")
                      .arg(QString::fromStdString(sharing));
    }
    return LineResult{LineError::AccessRefused, detail};
}

// What the look for other holders could not see: processes of other users.
QString uncheckedNote(const HolderCheck& check) {
    if (check.unchecked.empty()) return {};
    //: %n processes could not be looked into. In English one is "1 process of another user could
    //: not be checked: it may have the port open too".
    QString note = QCoreApplication::translate("Line",
                                               "%n processes of other users could not be checked: "
                                               "one of them may have the port open too",
                                               nullptr, int(check.unchecked.size()));
    for (const DeviceHolder& process : check.unchecked) {
        if (process.program == "rigctld" || process.program == "flrig") {
            note += QCoreApplication::translate(
                        "Line",
                        "; %1 (process %2) runs as another user: share the radio with it as "
                        "%1://127.0.0.1")
                        .arg(QString::fromStdString(process.program))
                        .arg(process.pid);
            return note;
        }
    }
    return note + QCoreApplication::translate(
                      "Line",
                      "; a rigctld run as a system service is best reached as rigctld://127.0.0.1");
}

}  // namespace

// The open device: Qt's serial port.
struct SerialLine::Device {
    QSerialPort port;
};

SerialLine::SerialLine() : device_(std::make_unique<Device>()) {
    // The radio's CAT line (8N2, no handshake). These hold for every later open.
    constexpr cat::LineSettings line = cat::kCatLine;
    device_->port.setDataBits(static_cast<QSerialPort::DataBits>(line.data_bits));
    device_->port.setParity(line.parity == cat::Parity::None  ? QSerialPort::NoParity
                            : line.parity == cat::Parity::Odd ? QSerialPort::OddParity
                                                              : QSerialPort::EvenParity);
    device_->port.setStopBits(line.stop_bits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    // A handshake would be RTS/CTS, the one serial adapters carry.
    device_->port.setFlowControl(line.handshake ? QSerialPort::HardwareControl
                                                : QSerialPort::NoFlowControl);
}

SerialLine::~SerialLine() { SerialLine::close(); }

LineResult SerialLine::open(const QString& name, std::int32_t baud_rate) {
    if (isOpen()) {
        return {LineError::OpenFailed, QCoreApplication::translate("Line", "port is already open")};
    }
    device_->port.clearError();
    device_->port.setPortName(name);
    if (!device_->port.setBaudRate(baud_rate)) {
        return {LineError::SettingsRefused,
                QCoreApplication::translate("Line", "the baud rate is not valid")};
    }
    const QString device = deviceOf(name);
    // Qt could not take the port's lock and would call the port busy.
    if (!lockFileNameFits(device)) {
        return {LineError::OpenFailed,
                QCoreApplication::translate("Line", "the port name is too long")};
    }
    if (std::optional<LineResult> refused = noSerialPort(device)) return *refused;
    // Looked at before opening: opening applies our line settings, which would change the other
    // program's line under it.
    const HolderCheck holders = checkDeviceHolders(QFile::encodeName(device).toStdString());
    if (std::optional<LineResult> held = heldByAnother(holders)) return *held;
    // Write only: the panel never reads, and an unread input buffer should not grow.
    if (!device_->port.open(QIODevice::WriteOnly)) {
        LineResult failure = openFailure(device_->port);
        device_->port.clearError();
        return failure;
    }
    // Many CAT interfaces key the transmitter or reset on DTR/RTS: both stay down unless asked
    // for (an interface powered from them). Lines that have no modem signals (a
    // pseudo-terminal) refuse this, which is harmless.
    const ControlLines lines = controlLines();
    device_->port.setDataTerminalReady(lines.dtr);
    device_->port.setRequestToSend(lines.rts);
    device_->port.clearError();
    last_write_ = std::nullopt;
    LineResult opened;
    opened.note = uncheckedNote(holders);
    return opened;
}

void SerialLine::close() {
    if (device_->port.isOpen()) {
        // Closing restores the settings the line had before, at once: a frame still on its way
        // would finish at another rate or framing, and the radio would read garbage.
        waitForLastFrame();
        device_->port.setDataTerminalReady(false);
        device_->port.setRequestToSend(false);
        device_->port.close();
    }
    last_write_ = std::nullopt;
    device_->port.clearError();
}

std::chrono::microseconds SerialLine::wireTime(std::size_t bytes, std::int32_t baud_rate) {
    if (baud_rate <= 0) return std::chrono::microseconds(0);
    // Start bit, 8 data bits, 2 stop bits; rounded up.
    const std::int64_t bits = static_cast<std::int64_t>(bytes) * kBitsPerByte;
    return std::chrono::microseconds((bits * 1'000'000 + baud_rate - 1) / baud_rate);
}

void SerialLine::waitForLastFrame() {
    if (!last_write_) return;
    using Clock = std::chrono::steady_clock;
    // Never more than a write may take, whatever the line does.
    const Clock::time_point limit = Clock::now() + cat::kWriteTimeout;
    // The frame leaves no sooner than its wire time after the write: a pseudo-terminal's
    // drain returns at once, and a USB adapter's before its own buffer is empty. The adapter
    // takes the bytes in the bus's frames and its drain does not count its own buffer, so the
    // settle time comes on top.
    const std::chrono::microseconds wire =
        wireTime(last_write_->bytes, device_->port.baudRate()) + kCloseSettle;
    Clock::time_point until = last_write_->at + wire;
    if (drainOutput(limit)) {
        // The driver still held bytes: the last of them may have just gone to the adapter.
        until = std::max(until, Clock::now() + wire);
    }
    until = std::min(until, limit);
    posix::sleepUntil(until);
}

bool SerialLine::drainOutput(std::chrono::steady_clock::time_point limit) {
    // tcdrain() would wait without a limit; the driver's count of bytes still queued is asked
    // instead, until it is empty or the limit passes.
    const int fd = static_cast<int>(device_->port.handle());
    bool had_queued = false;
    for (;;) {
        int queued = 0;
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return had_queued;
        had_queued = true;
        if (std::chrono::steady_clock::now() >= limit) return had_queued;
        posix::sleepUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
    }
}

bool SerialLine::isOpen() const { return device_->port.isOpen(); }

QString SerialLine::name() const { return device_->port.portName(); }

std::int32_t SerialLine::baudRate() const { return device_->port.baudRate(); }

LineResult SerialLine::write(const std::uint8_t* data, std::size_t size) {
#if !defined(TESSALY_QT_WRITE_PATH)
    LineResult written = writeToDescriptor(data, size);
#else
    LineResult written = writeThroughQt(data, size);
#endif
    // Also after a failure: part of the frame may be on its way. Not after a time-out that
    // dropped the queue, nor on a line that is not open, where nothing is.
    if (!written.dropped_queued && written.error != LineError::NotOpen) {
        last_write_ = LastWrite{std::chrono::steady_clock::now(), size};
    }
    return written;
}

LineResult SerialLine::writeToDescriptor(const std::uint8_t* data, std::size_t size) {
    // Straight to the driver, not through Qt's buffer: on a time-out the bytes of earlier frames
    // that the driver still queues must stay (they were reported sent), and only this frame is
    // to be given up. A frame that times out has, as a rule, not a byte in the driver's queue:
    // the queue was full before it.
    const int fd = static_cast<int>(device_->port.handle());
    const posix::Clock::time_point deadline = posix::Clock::now() + cat::kWriteTimeout;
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
            // A port that is not open has no descriptor (-1): the write itself says so.
            if (errno == EBADF && fd < 0) return notOpen();
            return {LineError::WriteFailed, QString::fromLocal8Bit(std::strerror(errno))};
        }
        short revents = 0;
        const int ready = posix::pollOneUntil(fd, POLLOUT, deadline, &revents);
        if (ready < 0) {
            return {LineError::WriteFailed, QString::fromLocal8Bit(std::strerror(errno))};
        }
        if (ready == 0) {
            LineResult timeout{LineError::Timeout,
                               QCoreApplication::translate("Line", "write timed out")};
            if (done > 0) {
                // Part of the frame is queued; sent later it would run into the next frame and
                // the radio would read a command nobody gave. Nothing queued may go out now.
                ::tcflush(fd, TCOFLUSH);
                timeout.dropped_queued = true;
            }
            return timeout;
        }
        if (revents & (POLLERR | POLLHUP | POLLNVAL)) {
            return {LineError::WriteFailed,
                    QCoreApplication::translate("Line", "the line is gone")};
        }
    }
    return {};
}

LineResult SerialLine::writeThroughQt(const std::uint8_t* data, std::size_t size) {
    // Qt's write would only warn on a port that is not open.
    if (!device_->port.isOpen()) return notOpen();
    device_->port.clearError();
    const auto length = static_cast<qint64>(size);
    if (device_->port.write(reinterpret_cast<const char*>(data), length) != length) {
        LineResult failure{LineError::WriteFailed, device_->port.errorString()};
        device_->port.clear(QSerialPort::Output);
        device_->port.clearError();
        return failure;
    }
    const QDeadlineTimer deadline(cat::kWriteTimeout);
    while (device_->port.bytesToWrite() > 0) {
        const auto left_ms = static_cast<int>(deadline.remainingTime());
        if (left_ms > 0 && device_->port.waitForBytesWritten(left_ms)) {
            continue;
        }
        const QSerialPort::SerialPortError error = device_->port.error();
        LineResult failure =
            (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
                ? LineResult{LineError::Timeout,
                             QCoreApplication::translate("Line", "write timed out"), true}
                : LineResult{LineError::WriteFailed, device_->port.errorString(), true};
        // Here the frame cannot be told apart from what the driver queues before it: drop all,
        // so a command the operator was told had failed never goes out later.
        device_->port.clear(QSerialPort::Output);
        device_->port.clearError();
        return failure;
    }
    return {};
}

}  // namespace platform
