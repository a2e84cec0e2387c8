// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace fuzzmodel {

// The grammar of a typed whole number, written apart from the parser it checks: white space
// (space, \t, \n, \v, \f, \r) around one optional sign and one or more ASCII digits, nothing else.
struct DecimalText {
    bool negative = false;
    std::string_view digits;  // one or more of 0-9, leading zeros kept
};

inline std::optional<DecimalText> split_decimal_text(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(kSpace);
    std::string_view core = text.substr(first, last - first + 1);

    DecimalText out;
    if (core.front() == '+' || core.front() == '-') {
        out.negative = core.front() == '-';
        core.remove_prefix(1);
    }
    if (core.empty() || core.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    out.digits = core;
    return out;
}

// The digits without leading zeros; "0" for a value of zero.
inline std::string_view significant_digits(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

}  // namespace fuzzmodel
