// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <io.h>
#include <windows.h>

#include <climits>
#include <cstdio>
#include <string>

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

void writeText(std::FILE* stream, std::string_view utf8) {
    std::fflush(stream);
    // The handle under the stream: the console useStartingConsole() opened, or the one the
    // program was given.
    const int descriptor = _fileno(stream);
    const auto handle = descriptor >= 0 ? reinterpret_cast<HANDLE>(_get_osfhandle(descriptor))
                                        : INVALID_HANDLE_VALUE;
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && utf8.size() < INT_MAX && GetConsoleMode(handle, &mode)) {
        // A console shows bytes in its code page (850 for a German one), which cannot hold
        // every language: it is given the text as UTF-16 instead.
        const int size = int(utf8.size());
        const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
        if (length > 0) {
            std::wstring wide(std::size_t(length), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
            const wchar_t* next = wide.data();
            DWORD left = DWORD(wide.size());
            while (left > 0) {
                DWORD written = 0;
                if (!WriteConsoleW(handle, next, left, &written, nullptr) || written == 0) break;
                next += written;
                left -= written;
            }
            return;
        }
    }
    // A file or pipe: UTF-8 bytes, in the stream's text mode (CR LF line ends).
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fflush(stream);
}
