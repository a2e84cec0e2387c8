// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace platform {

// One serial port as the port box offers it.
struct SerialPortEntry {
    QString name;         // usable as a name for SerialPort::open(), e.g. ttyUSB0
    QString description;  // for the operator: maker and model, the stable name, or the device
};

// The folder where the system keeps a stable name for each serial adapter it knows.
inline constexpr const char* kStablePortNames = "/dev/serial/by-id";

// The machine's serial ports, read afresh at each call, in the order the system reports them.
// Takes some milliseconds (every tty device is looked at), so it is read when the list is
// wanted, not ahead of time. `stable_names` is where to look for stable names.
QList<SerialPortEntry> listSerialPorts(
    const QString& stable_names = QLatin1String(kStablePortNames));

// The text that tells the operator which adapter a port is: "maker model" where the system knows
// them, the stable name (a link in `stable_names` to `device`) where there is one, one a line;
// the device path when neither is known.
QString describeSerialPort(const QString& device, const QString& maker, const QString& model,
                           const QString& stable_names = QLatin1String(kStablePortNames));

}  // namespace platform
