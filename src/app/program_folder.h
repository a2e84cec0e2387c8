// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the running program as the system knows it, before any application object
// exists (Linux: /proc/self/exe, program_folder_posix.cpp; Windows: the module's own file name,
// program_folder_windows.cpp); from `argv0` where the system does not say.
QString programFolder(const char* argv0);
