#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class NetworkLine;

// What went wrong on the serial line, told apart so that the window can say it plainly.
enum class SerialError {
    None,
    AccessRefused,    // another program holds the port, or this user may not open it
    NotFound,         // no such device
    SettingsRefused,  // the device would not take the baud rate or line settings
    OpenFailed,       // any other reason the open failed
    NotOpen,          // a write without an open port
    Timeout,          // the driver did not take every byte within the write time-out
    WriteFailed,      // the line broke during the write (adapter pulled, other end gone)
};

struct SerialResult {
    SerialError error = SerialError::None;
    QString detail;  // the system's own words, for the operator; empty on success
    // A time-out that had to drop what earlier writes had queued too (part of its own frame was
    // already in the driver's queue, which cannot be emptied in part).
    bool dropped_queued = false;

    bool ok() const { return error == SerialError::None; }
};

// The line to the transceiver's CAT socket: 8 data bits, no parity, 2 stop bits, no flow
// control, DTR and RTS not asserted. The port only sends; nothing here reads from it.
//
// The line is a local serial port, or a serial server on the network when the name says so:
// rfc2217://HOST:PORT sets the server's port as a local one is set (Telnet COM Port Control),
// tcp://HOST:PORT is a raw stream over which the server's own line settings hold. Either kind
// gives the same results and is opened, written and closed the same way.
class SerialPort {
public:
    static constexpr int kWriteTimeoutMs = 500;

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens `name` (a short name such as ttyUSB0, a full path such as /dev/pts/7, or a server
    // such as rfc2217://192.0.2.7:2000) at `baud_rate`. Fails with AccessRefused when another
    // program holds a local port or access is denied, and with NotFound for a port or host that
    // does not exist. Opening a server takes at most 3 s, whatever the network does. On failure
    // the port stays closed. Calling it on an open port is a caller's error and fails with
    // OpenFailed, leaving the open port as it was.
    SerialResult open(const QString& name, std::int32_t baud_rate);

    // Closes the port; harmless when it is not open. The same object can be opened again.
    void close();

    bool isOpen() const;
    QString portName() const;
    std::int32_t baudRate() const;

    // Sends `size` bytes in order, as one write, and returns once the driver has taken all of
    // them. When that takes longer than kWriteTimeoutMs the write fails with Timeout and none of
    // it reaches the radio later. What earlier writes queued still goes out, unless part of this
    // frame had already joined that queue: then the whole queue is dropped and the result says
    // so (dropped_queued), since a torn frame would make the radio read a command nobody gave.
    // Where kTimeoutDropsQueue holds, every time-out drops the whole queue and says so.
    SerialResult write(const std::uint8_t* data, std::size_t size);

    // Whether a time-out drops everything still queued, as Qt's own write path does (it cannot
    // tell this frame's bytes from earlier ones), rather than only the frame that timed out. Qt's
    // path is the one for systems other than Unix; TESSALY_QT_WRITE_PATH takes it on Unix too.
#if defined(Q_OS_UNIX) && !defined(TESSALY_QT_WRITE_PATH)
    static constexpr bool kTimeoutDropsQueue = false;
#else
    static constexpr bool kTimeoutDropsQueue = true;
#endif

private:
    // The two ways write() goes; on Unix both are compiled, whichever one runs.
    SerialResult writeToDescriptor(const std::uint8_t* data, std::size_t size);  // Unix only
    SerialResult writeThroughQt(const std::uint8_t* data, std::size_t size);

    QSerialPort port_;
    // While a line on the network is open: the line, and the name and rate it was opened with.
    std::unique_ptr<NetworkLine> network_;
    QString network_name_;
    std::int32_t network_baud_ = 0;
};

}  // namespace platform
