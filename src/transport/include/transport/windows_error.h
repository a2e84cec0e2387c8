// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// The system's own words for a Win32 error number (GetLastError()), on one line; "error N" where
// the system has none.
QString windowsErrorText(unsigned long error);

}  // namespace platform
