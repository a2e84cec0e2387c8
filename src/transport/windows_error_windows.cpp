// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "transport/windows_error.h"

namespace platform {

QString windowsErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString words;
    if (length > 0 && text != nullptr) {
        words = QString::fromWCharArray(text, static_cast<qsizetype>(length)).simplified();
    }
    if (text != nullptr) LocalFree(text);
    // The system's sentences end in a full stop; the panel's texts carry none.
    while (words.endsWith(QLatin1Char('.'))) words.chop(1);
    return words.isEmpty() ? QStringLiteral("error %1").arg(error) : words;
}

}  // namespace platform
