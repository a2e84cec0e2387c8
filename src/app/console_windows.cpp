// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <cstdio>

#include "console.h"

namespace {

// A stream the system gave no handle to (a windowed program started from a console) is sent
// there; one that goes to a file or pipe already is left as it is.
void toConsole(DWORD which, FILE* stream, const char* mode) {
    const HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
        GetFileType(handle) != FILE_TYPE_UNKNOWN) {
        return;
    }
    if (std::freopen("CONOUT$", mode, stream) != nullptr) std::setvbuf(stream, nullptr, _IONBF, 0);
}

}  // namespace

void useStartingConsole() {
    // Attached, the panel also hears that console's Ctrl+C and its closing.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    toConsole(STD_OUTPUT_HANDLE, stdout, "w");
    toConsole(STD_ERROR_HANDLE, stderr, "w");
}

bool hasDisplay() { return true; }
