// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/int_parse.h"

#include <limits>

namespace text {
namespace {

// Plain ASCII tests, independent of the locale; the range '\t' to '\r' also takes in line feed,
// vertical tab and form feed.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Int32Parse parse_int32(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && is_space(text[i])) ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::size_t digits_start = i;
    // Accumulate the magnitude, saturating just past the range so long runs of digits stay cheap.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (i < n && is_digit(text[i])) {
        // At most 2147483648 passes here, so one more digit gives at most 21474836489, far inside
        // 64 bits; later digits are only skipped.
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
        ++i;
    }
    // No digit followed the optional sign, as in "", "+" or "- 5".
    if (i == digits_start) {
        return {};
    }

    while (i < n && is_space(text[i])) ++i;
    // Leftover text, as in "12a" or "1 2", is rejected before the range is looked at.
    if (i != n) {
        return {};
    }

    // The sign is applied in 64 bits, so "-2147483648" fits while "2147483648" is out of range.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return {Int32Parse::Status::OutOfRange, 0};
    }
    return {Int32Parse::Status::Ok, static_cast<std::int32_t>(value)};
}

}  // namespace text
