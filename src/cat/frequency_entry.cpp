// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/frequency_entry.h"

#include "text/int_parse.h"

namespace cat {

// For example, "14250" in kHz becomes 1,425,000 steps and the frame 01 42 50 00 01.
TypedFrequency typed_frequency_frame(std::string_view text, FrequencyUnit unit) {
    const text::Int32Parse typed = text::parse_int32(text);
    switch (typed.status) {
        case text::Int32Parse::Status::NotANumber:
            return {TypedFrequency::Status::NotANumber, {}};
        case text::Int32Parse::Status::OutOfRange:
            return {TypedFrequency::Status::OutOfRange, {}};
        case text::Int32Parse::Status::Ok:
            break;
    }
    // A number that fits 32 bits can still miss the frame's range: 1,000,000 kHz makes 100,000,000
    // steps, one too many, and -1 kHz is negative.
    const auto steps = frequency_steps_10hz(typed.value, unit);
    if (!steps) return {TypedFrequency::Status::OutOfRange, {}};
    return {TypedFrequency::Status::Ok, set_frequency_frame(*steps)};
}

}  // namespace cat
