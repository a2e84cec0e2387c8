// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local serial port on Windows, through the Win32 communications API; serial_line.cpp is the
// same line on QSerialPort for the other systems.
#include <windows.h>

#include <QCoreApplication>

#include "cat/line_settings.h"
#include "line/control_lines.h"
#include "line/serial_line.h"
#include "transport/windows_error.h"

namespace platform {
namespace {

// COM3 and com3 are opened as \\.\COM3, which also reaches COM10 and above; a name already in
// the device namespace (\\.\COM12, \\.\CNCA0) is taken as it stands.
QString deviceOf(const QString& name) {
    if (name.startsWith(QLatin1String("\\\\.\\")) || name.startsWith(QLatin1String("//./"))) {
        return name;
    }
    return QStringLiteral("\\\\.\\") + name;
}

LineResult openFailure(DWORD error) {
    switch (error) {
        // Windows opens a COM port for one program at a time: another one that has it open is
        // refused as this user would be without the right to it.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return {LineError::AccessRefused,
                    QCoreApplication::translate("Line", "port is busy or access is denied")};
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return {LineError::NotFound, QCoreApplication::translate("Line", "no such port")};
        default:
            return {LineError::OpenFailed, windowsErrorText(error)};
    }
}

// The radio's CAT line: the chosen rate and the chart's framing (8N2, no handshake of either
// kind), DTR and RTS low unless the command line asked for them (many CAT interfaces key the
// transmitter on them; older level converters take their power from them).
bool applyLineSettings(HANDLE handle, std::int32_t baud_rate) {
    constexpr cat::LineSettings line = cat::kCatLine;
    // RTS is the control line asked for, never a handshake's: the radio has none.
    static_assert(!line.handshake);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb)) return false;
    dcb.BaudRate = static_cast<DWORD>(baud_rate);
    dcb.ByteSize = static_cast<BYTE>(line.data_bits);
    dcb.Parity = line.parity == cat::Parity::None  ? NOPARITY
                 : line.parity == cat::Parity::Odd ? ODDPARITY
                                                   : EVENPARITY;
    dcb.StopBits = line.stop_bits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = line.parity == cat::Parity::None ? FALSE : TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    const ControlLines lines = controlLines();
    dcb.fDtrControl = lines.dtr ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
    dcb.fRtsControl = lines.rts ? RTS_CONTROL_ENABLE : RTS_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    return SetCommState(handle, &dcb) != 0;
}

// A write gives up after the chart's write time-out, whatever its length; the panel never reads.
bool applyTimeouts(HANDLE handle) {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(cat::kWriteTimeout.count());
    return SetCommTimeouts(handle, &timeouts) != 0;
}

}  // namespace

struct SerialLine::Device {
    HANDLE handle = INVALID_HANDLE_VALUE;
    QString name;
    std::int32_t baud_rate = 0;
};

SerialLine::SerialLine() : device_(std::make_unique<Device>()) {}

SerialLine::~SerialLine() { SerialLine::close(); }

LineResult SerialLine::open(const QString& name, std::int32_t baud_rate) {
    if (isOpen()) {
        return {LineError::OpenFailed, QCoreApplication::translate("Line", "port is already open")};
    }
    if (baud_rate <= 0) {
        return {LineError::SettingsRefused,
                QCoreApplication::translate("Line", "the baud rate is not valid")};
    }
    // No sharing: while the panel has the port no other program opens it, and one that has it
    // already makes this open fail with access denied. Reading too, as the communications
    // functions that set the line want it (the panel never reads; the driver's input buffer is
    // bounded).
    const std::wstring device = deviceOf(name).toStdWString();
    HANDLE handle = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return openFailure(GetLastError());
    if (GetFileType(handle) != FILE_TYPE_CHAR) {
        CloseHandle(handle);
        return {LineError::NotFound, QCoreApplication::translate("Line", "no such port")};
    }
    if (!applyLineSettings(handle, baud_rate)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
                       error == ERROR_INVALID_FUNCTION
                   ? LineResult{LineError::SettingsRefused,
                                QCoreApplication::translate("Line",
                                                            "the device refuses these settings")}
                   : LineResult{LineError::OpenFailed, windowsErrorText(error)};
    }
    if (!applyTimeouts(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return {LineError::OpenFailed, windowsErrorText(error)};
    }
    // Set already by the settings; said once more for drivers that take only the direct call.
    // Lines without modem signals refuse it, which is harmless.
    const ControlLines asked = controlLines();
    EscapeCommFunction(handle, asked.dtr ? SETDTR : CLRDTR);
    EscapeCommFunction(handle, asked.rts ? SETRTS : CLRRTS);
    // Nothing is purged here: what the last holder of the port (this panel, a moment ago) wrote
    // and was told had gone out may still be on its way.
    device_->handle = handle;
    device_->name = name;
    device_->baud_rate = baud_rate;
    return {};
}

void SerialLine::close() {
    if (device_->handle != INVALID_HANDLE_VALUE) {
        CloseHandle(device_->handle);
        device_->handle = INVALID_HANDLE_VALUE;
    }
}

bool SerialLine::isOpen() const { return device_->handle != INVALID_HANDLE_VALUE; }

QString SerialLine::name() const { return device_->name; }

std::int32_t SerialLine::baudRate() const { return device_->baud_rate; }

LineResult SerialLine::write(const std::uint8_t* data, std::size_t size) {
    // Asked here though the port object has asked already: the handle of a port that is not open
    // (INVALID_HANDLE_VALUE) is also the handle of this process, which WriteFile must not get.
    if (device_->handle == INVALID_HANDLE_VALUE) {
        return {LineError::NotOpen, QCoreApplication::translate("Line", "port is not open")};
    }
    // One call, which the write time-out ends: it returns once the driver has taken every byte,
    // or with fewer taken when the time ran out. Frames are a few bytes.
    const auto length = static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(device_->handle, data, length, &written, nullptr)) {
        const DWORD error = GetLastError();
        // What the driver still queues must not reach the radio after a failure it was told of.
        PurgeComm(device_->handle, PURGE_TXABORT | PURGE_TXCLEAR);
        ClearCommError(device_->handle, nullptr, nullptr);
        return {LineError::WriteFailed, windowsErrorText(error)};
    }
    if (written < length) {
        // The driver's queue cannot be emptied in part: this frame goes, and with it whatever
        // earlier frames still wait there (kTimeoutDropsQueue).
        PurgeComm(device_->handle, PURGE_TXABORT | PURGE_TXCLEAR);
        return {LineError::Timeout, QCoreApplication::translate("Line", "write timed out"), true};
    }
    return {};
}

}  // namespace platform
