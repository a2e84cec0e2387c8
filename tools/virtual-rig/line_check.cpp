// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_check.h"

#include <array>
#include <utility>

namespace virtualrig {
namespace {

// Compares a line's termios settings with what the radio expects and words each difference as a
// phrase. One table of rates and speed constants serves both directions: baud_of() searches it by
// constant, speed_of() by rate. line_problems() uses both, and dataBits() for the character size.
constexpr std::array<std::pair<int, speed_t>, 13> kSpeeds{{
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
    {230400, B230400},
    {300, B300},
    {600, B600},
    {1800, B1800},
    {0, B0},
}};

// CSIZE masks a field of several bits, so the masked value is compared as a whole; CS8 falls to
// the default.
int dataBits(const termios& tio) {
    switch (tio.c_cflag & CSIZE) {
        case CS5:
            return 5;
        case CS6:
            return 6;
        case CS7:
            return 7;
        default:
            return 8;
    }
}

}  // namespace

bool is_radio_rate(int baud) { return baud == 4800 || baud == 9600 || baud == 38400; }

std::optional<int> baud_of(speed_t speed) {
    for (const auto& [baud, constant] : kSpeeds) {
        if (constant == speed) return baud;
    }
    return std::nullopt;
}

std::optional<speed_t> speed_of(int baud) {
    for (const auto& [rate, constant] : kSpeeds) {
        if (rate == baud) return constant;
    }
    return std::nullopt;
}

std::vector<std::string> line_problems(const termios& tio, int radio_baud) {
    std::vector<std::string> problems;
    const speed_t speed = cfgetospeed(&tio);
    // For a rate outside the table speed_of() gives none, which equals no speed, so that counts as
    // a mismatch too.
    if (speed_of(radio_baud) != speed) {
        const auto baud = baud_of(speed);
        problems.push_back("the line runs at " +
                           (baud ? std::to_string(*baud) + " baud" : std::string("an odd rate")) +
                           ", the radio at " + std::to_string(radio_baud));
    }
    if (const int bits = dataBits(tio); bits != 8) {
        problems.push_back(std::to_string(bits) + " data bits, the radio takes 8");
    }
    if (tio.c_cflag & PARENB) {
        problems.push_back("parity on, the radio uses none");
    }
    // CSTOPB set means two stop bits, clear means one.
    if (!(tio.c_cflag & CSTOPB)) {
        problems.push_back("1 stop bit, the radio needs 2");
    }
    return problems;
}

}  // namespace virtualrig
