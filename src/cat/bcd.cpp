// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/bcd.h"

namespace cat {

std::uint8_t* to_bcd_be(std::uint8_t* bcd_data, std::uint32_t freq, std::uint32_t bcd_len) {
    // Fill from the least significant digit backwards; an odd count ends half way through a byte.
    if (bcd_len % 2 != 0) {
        std::uint8_t& last = bcd_data[bcd_len / 2];
        last = static_cast<std::uint8_t>(((freq % 10) << 4) | (last & 0x0F));
        freq /= 10;
    }
    for (std::uint32_t i = bcd_len / 2; i-- > 0;) {
        const std::uint32_t lo = freq % 10;
        freq /= 10;
        const std::uint32_t hi = freq % 10;
        freq /= 10;
        bcd_data[i] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
    return bcd_data;
}

std::optional<std::uint32_t> from_bcd_be(const std::uint8_t* bcd_data, std::uint32_t bcd_len) {
    if (bcd_len > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < bcd_len; ++i) {
        const std::uint8_t byte = bcd_data[i / 2];
        const std::uint32_t digit = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (digit > 9) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace cat
