// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <vector>

namespace virtualrig {

// The rates the radio's CAT menu offers.
bool is_radio_rate(int baud);

// The rate a speed constant stands for; none for one this program does not know.
std::optional<int> baud_of(speed_t speed);
std::optional<speed_t> speed_of(int baud);

// What is wrong with line settings `tio` for a radio listening at `radio_baud` with 8 data bits,
// no parity and 2 stop bits, one short phrase per fault; empty when the radio would read the
// bytes as sent. A wrong rate, data size or parity garbles every byte, and so does 1 stop bit,
// which the radio's chart does not allow. (A Linux pseudo-terminal always shows 8 data bits and
// no parity, whatever the program asked for; rate and stop bits it shows as set.)
std::vector<std::string> line_problems(const termios& tio, int radio_baud);

}  // namespace virtualrig
