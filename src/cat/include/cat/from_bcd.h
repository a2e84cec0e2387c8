#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace cat {

// Reads `bytes` bytes of packed BCD, most significant digit first (the layout to_bcd_be writes),
// as a whole number. None when a nibble is not a decimal digit (A to F) or when `bytes` is more
// than 4, since eight digits is all the radio's frames carry and all that is sure to fit.
std::optional<std::uint32_t> from_bcd_be(const std::uint8_t* bcd_data, std::size_t bytes);

}  // namespace cat
