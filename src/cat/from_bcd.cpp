/*
 * Turns packed BCD back into a number, taking the high nibble of each byte first: 01 42 50 00 read
 * as eight digits gives 1,425,000.
 */
#include "cat/bcd.h"

namespace cat {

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
