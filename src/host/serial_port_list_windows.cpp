// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's COM ports on Windows: the names from the registry's SERIALCOMM map (every port a
// driver serves now, as Device Manager lists them), each with its adapter's friendly name from
// SetupAPI where the system has one. serial_port_list.cpp is the list on the other systems.
#include <windows.h>
// After windows.h:
#include <devguid.h>
#include <setupapi.h>

#include <QHash>
#include <algorithm>
#include <vector>

#include "host/serial_port_list.h"

namespace platform {
namespace {

// The values of an open registry key as text: name -> data, for the string values only.
std::vector<QString> stringValues(HKEY key) {
    std::vector<QString> values;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD name_length = static_cast<DWORD>(std::size(name));
        wchar_t data[256];
        DWORD data_size = sizeof data;
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, index, name, &name_length, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &data_size);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS || type != REG_SZ) continue;
        values.push_back(
            QString::fromWCharArray(data, static_cast<qsizetype>(data_size / sizeof(wchar_t)))
                .section(QChar(u'\0'), 0, 0));
    }
    return values;
}

std::vector<QString> portNames() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::vector<QString> names = stringValues(key);
    RegCloseKey(key);
    return names;
}

// Port name (COM3) -> the adapter's friendly name ("USB Serial Port (COM3)"), for the adapters
// of the ports class present now.
QHash<QString, QString> friendlyNames() {
    QHash<QString, QString> by_port;
    HDEVINFO devices = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return by_port;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) continue;
        wchar_t port[64] = {};
        DWORD size = sizeof port - sizeof(wchar_t);
        DWORD type = 0;
        const bool has_port =
            RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(port),
                             &size) == ERROR_SUCCESS &&
            type == REG_SZ;
        RegCloseKey(key);
        if (!has_port) continue;
        wchar_t friendly[256] = {};
        if (SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                              reinterpret_cast<BYTE*>(friendly),
                                              sizeof friendly - sizeof(wchar_t), nullptr)) {
            by_port.insert(QString::fromWCharArray(port).toUpper(),
                           QString::fromWCharArray(friendly).simplified());
        }
    }
    SetupDiDestroyDeviceInfoList(devices);
    return by_port;
}

// COM2 before COM10: by the number after the letters, then by name.
bool comesBefore(const QString& a, const QString& b) {
    const auto number = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit()) --digits;
        return std::make_pair(name.left(digits).toUpper(), name.mid(digits).toLongLong());
    };
    return number(a) < number(b);
}

}  // namespace

QList<SerialPortEntry> listSerialPorts(const QString& /*stable_names*/) {
    std::vector<QString> names = portNames();
    std::sort(names.begin(), names.end(), comesBefore);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    const QHash<QString, QString> friendly =
        names.empty() ? QHash<QString, QString>() : friendlyNames();
    QList<SerialPortEntry> entries;
    entries.reserve(static_cast<qsizetype>(names.size()));
    for (const QString& name : names) {
        const QString description = friendly.value(name.toUpper());
        entries.append(
            {name, description.isEmpty() ? QStringLiteral("\\\\.\\") + name : description});
    }
    return entries;
}

}  // namespace platform
