// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace text {

// The parts in order with `separator` between each two: "a; b; c". Nothing for no parts.
template <typename Parts>
std::string join(const Parts& parts, std::string_view separator) {
    std::string all;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) all += separator;
        all += part;
        first = false;
    }
    return all;
}

}  // namespace text
