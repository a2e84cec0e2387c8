// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the trace goes: each message of the "tessaly.*" categories as one line, its local time
// to the millisecond first, then the category and the text:
//   2027-01-03 12:06:42.123 line: send 14 57 25 00 01 set frequency 145.725 MHz
// Messages of every other category (Qt's own) go on to the handler installed before.
namespace trace {

// Sends the trace to standard error. Call once, early in main and before anything else installs
// a message handler (what installs one later hands the trace's lines back to it).
void install();

// What --trace asks for: every trace category on, whatever Qt's logging rules say, and the trace
// written to `file`, opened for append, or to standard error when `file` is empty; `first_line`
// is its first line (what runs where, for the reader). False when the file cannot be opened,
// and the system's words for why in `error`; nothing is turned on then.
bool start(const QString& file, const QString& first_line, QString* error);

}  // namespace trace
