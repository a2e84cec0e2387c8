#include "cat/from_bcd.h"

namespace cat {

std::optional<std::uint32_t> from_bcd_be(const std::uint8_t* bcd_data, std::size_t bytes) {
    if (bytes > 4) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        const std::uint32_t hi = bcd_data[i] >> 4;
        const std::uint32_t lo = bcd_data[i] & 0x0F;
        if (hi > 9 || lo > 9) {
            return std::nullopt;
        }
        value = value * 100 + hi * 10 + lo;
    }
    return value;
}

}  // namespace cat
