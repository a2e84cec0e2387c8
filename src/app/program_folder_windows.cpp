// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QFileInfo>
#include <vector>

#include "program_folder.h"

// argv[0] is what was typed ("tessaly" from a console on the PATH), not where the program lies.
QString programFolder(const char* argv0) {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) break;
        if (length < name.size()) {
            return QFileInfo(QString::fromWCharArray(name.data(), static_cast<qsizetype>(length)))
                .absolutePath();
        }
        name.resize(name.size() * 2);
    }
    return QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "")).absolutePath();
}
