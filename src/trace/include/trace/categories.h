// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The trace an operator sends with a question: Qt logging categories, each a part of the panel
// that speaks, all of them debug messages (qCDebug) and off unless asked for, by --trace or by
// Qt's logging rules (QT_LOGGING_RULES="tessaly.line.debug=true"). While a category is off its
// check is one load and no text of it is made.
namespace trace {

// "tessaly.line": every Open and Close with the line's name and rate, every frame sent in hex
// and words, what the far end answered (rigctld, flrig, a serial server), every failure.
Q_DECLARE_LOGGING_CATEGORY(line)

// "tessaly.panel": every text the status box shows.
Q_DECLARE_LOGGING_CATEGORY(panel)

}  // namespace trace
