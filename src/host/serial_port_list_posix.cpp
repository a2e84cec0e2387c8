// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>
#include <QStringList>

#include "host/serial_port_list.h"

namespace platform {
namespace {

// Device path -> its first stable name, from one pass over the folder.
QHash<QString, QString> stableNamesByDevice(const QString& stable_names) {
    QHash<QString, QString> by_device;
    const QDir dir(stable_names);
    // An adapter with several interfaces has a link for each; the first by name is kept.
    const QFileInfoList links =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        const QString device = link.canonicalFilePath();
        // A link whose target is gone has an empty canonical path and is left out.
        if (!device.isEmpty() && !by_device.contains(device)) {
            by_device.insert(device, link.absoluteFilePath());
        }
    }
    return by_device;
}

// Builds up to two lines, the adapter and then the stable name; the device path stands in only
// when both are empty. Maker "Abc" with model "ABC Serial" gives "ABC Serial", while model
// "Serial" gives "Abc Serial".
QString describe(const QString& device, const QString& maker, const QString& model,
                 const QString& stable_name) {
    QStringList lines;
    const QString who = maker.simplified();
    const QString what = model.simplified();
    // Some adapters repeat their maker at the start of the model's name.
    QString adapter = what;
    if (!who.isEmpty() && !what.startsWith(who, Qt::CaseInsensitive)) {
        adapter = what.isEmpty() ? who : who + QLatin1Char(' ') + what;
    }
    if (!adapter.isEmpty()) lines << adapter;
    if (!stable_name.isEmpty()) lines << stable_name;
    if (lines.isEmpty()) lines << device;
    return lines.join(QLatin1Char('\n'));
}

// The map from stableNamesByDevice is keyed by resolved paths, so a device must be resolved the
// same way before it is looked up. A path that does not exist resolves to nothing and is used as
// given.
QString canonicalDevice(const QString& device) {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

}  // namespace

QList<SerialPortEntry> listSerialPorts(const QString& stable_names) {
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    // The folder is read once for the whole list, and not at all when there are no ports.
    const QHash<QString, QString> by_device =
        ports.isEmpty() ? QHash<QString, QString>() : stableNamesByDevice(stable_names);
    QList<SerialPortEntry> entries;
    entries.reserve(ports.size());
    for (const QSerialPortInfo& port : ports) {
        const QString device = port.systemLocation();
        // A port without a stable name gets an empty string from the map, and describe then leaves
        // that line out.
        entries.append({port.portName(), describe(device, port.manufacturer(), port.description(),
                                                  by_device.value(canonicalDevice(device)))});
    }
    return entries;
}

// Reads the folder anew on each call, so for many ports listSerialPorts is the cheaper way.
QString describeSerialPort(const QString& device, const QString& maker, const QString& model,
                           const QString& stable_names) {
    return describe(device, maker, model,
                    stableNamesByDevice(stable_names).value(canonicalDevice(device)));
}

}  // namespace platform
