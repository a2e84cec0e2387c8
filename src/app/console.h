// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

// Standard output and error go to the console the panel was started from, where the system does
// not give a windowed program one of its own (Windows: console_windows.cpp); elsewhere they are
// there already (console_posix.cpp). Output already sent to a file or pipe stays there.
void useStartingConsole();

// Whether the system has a display for the window: on X11 and Wayland systems one must be named
// (without one Qt aborts with a core dump, so the panel says plainly what is missing instead);
// Windows always has one.
bool hasDisplay();

// Writes `utf8` to `stream` (stdout or stderr) so that every language reads right: a console gets
// it as Unicode (Windows: through the console's wide-character path, whatever its code page), a
// file or pipe as UTF-8 bytes.
void writeText(std::FILE* stream, std::string_view utf8);
