// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace cat {

// Writes the lowest `bcd_len` decimal digits of `freq` as packed BCD into `bcd_data`, most
// significant digit first, from the high nibble of byte 0 on, and returns `bcd_data`.
//
// The buffer must hold at least (bcd_len + 1) / 2 bytes. For an odd `bcd_len` the last digit goes
// into the high nibble of byte bcd_len / 2 and that byte's low nibble is kept, so the byte must
// hold a defined value before the call. Digits above the lowest `bcd_len` are dropped without a
// word: range checks belong to the caller. A `bcd_len` of 0 leaves the buffer untouched. No byte
// past the first (bcd_len + 1) / 2 is read or written.
std::uint8_t* to_bcd_be(std::uint8_t* bcd_data, std::uint32_t freq, std::uint32_t bcd_len);

// The other way, in the same units: reads `bcd_len` decimal digits laid out as to_bcd_be writes
// them (for an odd count the last digit is the high nibble of byte bcd_len / 2, whose low nibble
// is not read) and returns their value. None when a digit nibble is not decimal (A to F) or when
// `bcd_len` is more than 8, since eight digits is all the radio's frames carry and all that is
// sure to fit.
std::optional<std::uint32_t> from_bcd_be(const std::uint8_t* bcd_data, std::uint32_t bcd_len);

}  // namespace cat
