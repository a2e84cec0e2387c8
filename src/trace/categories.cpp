// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/categories.h"

namespace trace::detail {

// Debug messages off unless the rules or --trace turn them on; warnings stay on, as Qt's own.
// Made before main runs (Qt's registry of categories is made on first use), used after it starts.
QLoggingCategory line_category("tessaly.line", QtInfoMsg);
QLoggingCategory panel_category("tessaly.panel", QtInfoMsg);

}  // namespace trace::detail
