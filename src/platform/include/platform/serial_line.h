// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/line.h"

namespace platform {

// A local serial port, the line to the transceiver's CAT socket: 8 data bits, no parity, 2 stop
// bits, no flow control, DTR and RTS not asserted. It only sends; nothing here reads from it.
class SerialLine : public Line {
public:
    SerialLine();
    ~SerialLine() override;
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // Opens `name` (a short name such as ttyUSB0 or COM3, or a full path such as /dev/pts/7 or
    // \\.\COM12) at `baud_rate`. Fails with AccessRefused when another program holds the port
    // or access is denied, and with NotFound for a port that does not exist.
    LineResult open(const QString& name, std::int32_t baud_rate) override;
    void close() override;
    bool isOpen() const override;
    QString name() const override;
    std::int32_t baudRate() const override;

    // Sends `size` bytes in order, as one write, and returns once the driver has taken all of
    // them. When that takes longer than kWriteTimeoutMs the write fails with Timeout and none of
    // it reaches the radio later. What earlier writes queued still goes out, unless part of this
    // frame had already joined that queue: then the whole queue is dropped and the result says
    // so (dropped_queued), since a torn frame would make the radio read a command nobody gave.
    // Where kTimeoutDropsQueue holds, every time-out drops the whole queue and says so.
    LineResult write(const std::uint8_t* data, std::size_t size) override;

    // Whether a time-out drops everything still queued, as Qt's own write path does (it cannot
    // tell this frame's bytes from earlier ones), rather than only the frame that timed out. Qt's
    // path is the one for systems other than Unix; TESSALY_QT_WRITE_PATH takes it on Unix too.
    // Windows' own line (serial_line_windows.cpp) cannot either: its driver's queue is purged
    // whole.
#if defined(Q_OS_UNIX) && !defined(TESSALY_QT_WRITE_PATH)
    static constexpr bool kTimeoutDropsQueue = false;
#else
    static constexpr bool kTimeoutDropsQueue = true;
#endif

private:
    // The open device, as each system's file holds it: QSerialPort (serial_line.cpp), a Win32
    // communications handle (serial_line_windows.cpp).
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace platform
