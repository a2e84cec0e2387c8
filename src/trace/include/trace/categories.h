// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The trace an operator sends with a question: Qt logging categories, each a part of the panel
// that speaks, all of them debug messages (qCDebug) and off unless asked for, by --trace or by
// Qt's logging rules (QT_LOGGING_RULES="tessaly.line.debug=true"). While a category is off,
// qCDebug(trace::line) is one load of its flag and makes none of the message's text: each
// category is an object of its own that the functions below return inline, where Qt's
// Q_LOGGING_CATEGORY would make a call and a guarded static of every check.
namespace trace {

namespace detail {
extern QLoggingCategory line_category;
extern QLoggingCategory panel_category;
}  // namespace detail

// "tessaly.line": every Open and Close with the line's name and rate, every frame sent in hex
// and words, what the far end answered (rigctld, flrig, a serial server), every failure.
inline const QLoggingCategory& line() { return detail::line_category; }

// "tessaly.panel": every text the status box shows.
inline const QLoggingCategory& panel() { return detail::panel_category; }

}  // namespace trace
