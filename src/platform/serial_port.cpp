#include "platform/serial_port.h"

#include <QDeadlineTimer>
#include <QSerialPortInfo>

namespace platform {
namespace {

SerialResult openFailure(const QSerialPort& port) {
    switch (port.error()) {
        case QSerialPort::PermissionError:
            return {SerialError::AccessRefused, QStringLiteral("port is busy or access is denied")};
        case QSerialPort::DeviceNotFoundError:
            return {SerialError::NotFound, QStringLiteral("no such port")};
        case QSerialPort::UnsupportedOperationError:
            return {SerialError::SettingsRefused,
                    QStringLiteral("the device refuses these settings")};
        default:
            return {SerialError::OpenFailed, port.errorString()};
    }
}

}  // namespace

SerialPort::SerialPort() {
    // The radio's CAT line: 8N2, no handshake. These hold for every later open.
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::TwoStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
}

SerialPort::~SerialPort() { close(); }

QStringList SerialPort::portNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        names << info.portName();
    }
    return names;
}

SerialResult SerialPort::open(const QString& name, std::int32_t baud_rate) {
    if (port_.isOpen()) {
        return {SerialError::OpenFailed, QStringLiteral("port is already open")};
    }
    port_.clearError();
    port_.setPortName(name);
    if (!port_.setBaudRate(baud_rate)) {
        return {SerialError::SettingsRefused, QStringLiteral("the baud rate is not valid")};
    }
    // Write only: the panel never reads, and an unread input buffer should not grow.
    if (!port_.open(QIODevice::WriteOnly)) {
        SerialResult failure = openFailure(port_);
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

void SerialPort::close() {
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

bool SerialPort::isOpen() const { return port_.isOpen(); }

QString SerialPort::portName() const { return port_.portName(); }

std::int32_t SerialPort::baudRate() const { return port_.baudRate(); }

SerialResult SerialPort::write(const std::uint8_t* data, std::size_t size) {
    if (!port_.isOpen()) {
        return {SerialError::NotOpen, QStringLiteral("port is not open")};
    }
    port_.clearError();
    const auto length = static_cast<qint64>(size);
    if (port_.write(reinterpret_cast<const char*>(data), length) != length) {
        SerialResult failure{SerialError::WriteFailed, port_.errorString()};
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
        SerialResult failure =
            (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
                ? SerialResult{SerialError::Timeout, QStringLiteral("write timed out")}
                : SerialResult{SerialError::WriteFailed, port_.errorString()};
        // Drop what is still queued, in Qt's buffer and the driver's, so a command the operator
        // was told had failed never goes out later.
        port_.clear(QSerialPort::Output);
        port_.clearError();
        return failure;
    }
    return {};
}

}  // namespace platform
