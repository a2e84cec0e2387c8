// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/categories.h"

namespace trace {

// Debug messages off unless the rules or --trace turn them on; warnings stay on, as Qt's own.
Q_LOGGING_CATEGORY(line, "tessaly.line", QtInfoMsg)
Q_LOGGING_CATEGORY(panel, "tessaly.panel", QtInfoMsg)

}  // namespace trace
