// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "cat/line_settings.h"
#include "line/line.h"

namespace platform {

// A local serial port, the line to the transceiver's CAT socket: 8 data bits, no parity, 2 stop
// bits, no flow control, DTR and RTS as controlLines() asks (off unless asked for). It only
// sends; nothing here reads from it.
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
    // Waits until the last frame has left the line (the driver's queue drained, and the frame's
    // wire time and kCloseSettle since it was written or drained), at most kWriteTimeoutMs, then
    // lowers DTR and RTS and closes the port, which restores the settings it had before.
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

    // Bit times per byte on the radio's line: start bit, 8 data bits, 2 stop bits.
    static constexpr int kBitsPerByte = cat::kBitsPerByte;
    // What Close waits beyond a frame's wire time: a USB adapter's own buffer, which its drain
    // does not see, and the bus's frames it takes the bytes in.
    static constexpr std::chrono::milliseconds kCloseSettle{10};
    // How long `bytes` take on the wire at `baud_rate`, rounded up: 5 bytes at 4800 baud, 11.5 ms.
    static std::chrono::microseconds wireTime(std::size_t bytes, std::int32_t baud_rate);

private:
    void waitForLastFrame();
    // Waits until the driver has sent what it queues, or `limit`; whether it still held bytes.
    bool drainOutput(std::chrono::steady_clock::time_point limit);

    // The two ways write() goes on Unix; both are compiled, whichever one runs.
    LineResult writeToDescriptor(const std::uint8_t* data, std::size_t size);
    LineResult writeThroughQt(const std::uint8_t* data, std::size_t size);

    // The open device, as each system's file holds it: QSerialPort (serial_line.cpp), a Win32
    // communications handle (serial_line_windows.cpp).
    struct Device;
    std::unique_ptr<Device> device_;
    // When the last write since Open ended, and how many bytes it carried.
    struct LastWrite {
        std::chrono::steady_clock::time_point at;
        std::size_t bytes;
    };
    std::optional<LastWrite> last_write_;
};

}  // namespace platform
