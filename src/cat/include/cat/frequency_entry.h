// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "cat/commands.h"

namespace cat {

// The typed frequencies the set-frequency frame can carry, in the unit typed: 0 to
// kMaxFrequencySteps steps of 10 Hz. A Hz value's units digit is dropped, so the top Hz value
// ends in 9.
inline constexpr std::int32_t kLowestTypedFrequency = 0;
inline constexpr std::int32_t kHighestTypedKhz = kMaxFrequencySteps / 100;
inline constexpr std::int32_t kHighestTypedHz = std::int64_t{kMaxFrequencySteps} * 10 + 9;
static_assert(kHighestTypedKhz == 999'999 && kHighestTypedHz == 999'999'999);

// The highest typed value in `unit`; the lowest is kLowestTypedFrequency in both.
constexpr std::int32_t highest_typed_frequency(FrequencyUnit unit) {
    return unit == FrequencyUnit::kHz ? kHighestTypedKhz : kHighestTypedHz;
}

struct TypedFrequency {
    enum class Status {
        Ok,          // `frame` is the set-frequency frame to send
        NotANumber,  // the text is no whole number
        OutOfRange,  // a whole number, but outside what the frame can carry in this unit
    };
    Status status = Status::NotANumber;
    Frame frame{};

    bool ok() const { return status == Status::Ok; }
};

// The Set button's whole road: the text typed in the frequency box, read in `unit`, to the
// set-frequency frame, or the reason it cannot be sent. The text is a whole number as
// text::parse_int32 reads it (white space around one optional sign and decimal digits); kHz
// counts 100 steps of 10 Hz, Hz a tenth of a step, truncated toward zero. A value outside
// kLowestTypedFrequency..highest_typed_frequency(unit), or past the 32-bit range, is OutOfRange:
// its frame would carry another frequency than the one typed.
TypedFrequency typed_frequency_frame(std::string_view text, FrequencyUnit unit);

}  // namespace cat
