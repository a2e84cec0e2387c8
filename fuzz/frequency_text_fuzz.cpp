// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The road from a typed frequency to the set-frequency frame, cat::typed_frequency_frame (the
// function the Set button calls), against a model that never turns the text into a machine
// integer: it works on the decimal digits as a string, so wrap-around, truncation and range slips
// in the real road cannot hide in shared arithmetic.
//
// Input: the first byte picks the unit (lowest bit set: Hz, else kHz); the rest is the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cat/commands.h"
#include "cat/frequency_entry.h"
#include "decimal_text_model.h"

namespace {

enum class Outcome { NotANumber, Refused, Sent };

struct Result {
    Outcome outcome = Outcome::NotANumber;
    cat::Frame frame{};
};

Result real_road(std::string_view text, cat::FrequencyUnit unit) {
    const cat::TypedFrequency typed = cat::typed_frequency_frame(text, unit);
    switch (typed.status) {
        case cat::TypedFrequency::Status::Ok:
            return {Outcome::Sent, typed.frame};
        case cat::TypedFrequency::Status::OutOfRange:
            return {Outcome::Refused, {}};
        case cat::TypedFrequency::Status::NotANumber:
            break;
    }
    return {Outcome::NotANumber, {}};
}

// Whether the significant digits `sig` (no leading zeros) are at most `limit`, both as texts.
bool at_most(std::string_view sig, std::string_view limit) {
    return sig.size() != limit.size() ? sig.size() < limit.size() : sig <= limit;
}

Result model(std::string_view text, cat::FrequencyUnit unit) {
    const auto split = fuzzmodel::split_decimal_text(text);
    if (!split) return {Outcome::NotANumber, {}};
    const std::string_view sig = fuzzmodel::significant_digits(split->digits);
    if (!at_most(sig, split->negative ? "2147483648" : "2147483647")) return {Outcome::Refused, {}};

    std::string steps;  // the count of 10 Hz steps, in decimal, no leading zeros
    if (unit == cat::FrequencyUnit::kHz) {
        steps = sig == "0" ? "0" : std::string(sig) + "00";
    } else {
        // Dividing by ten toward zero drops the units digit, whatever the sign.
        steps = sig.size() > 1 ? std::string(sig.substr(0, sig.size() - 1)) : "0";
    }
    if (split->negative && steps != "0") return {Outcome::Refused, {}};
    if (steps.size() > 8) return {Outcome::Refused, {}};  // eight BCD digits at most

    const std::string digits = std::string(8 - steps.size(), '0') + steps;
    Result out{Outcome::Sent, {}};
    for (std::size_t i = 0; i < 4; ++i) {
        out.frame[i] =
            static_cast<std::uint8_t>((digits[2 * i] - '0') << 4 | (digits[2 * i + 1] - '0'));
    }
    out.frame[4] = 0x01;
    return out;
}

void print(const char* what, const Result& r) {
    std::fprintf(stderr, "%s: outcome %d, frame %02X %02X %02X %02X %02X\n", what,
                 static_cast<int>(r.outcome), r.frame[0], r.frame[1], r.frame[2], r.frame[3],
                 r.frame[4]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const cat::FrequencyUnit unit =
        (data[0] & 1) ? cat::FrequencyUnit::Hz : cat::FrequencyUnit::kHz;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const Result got = real_road(text, unit);
    const Result want = model(text, unit);
    if (got.outcome != want.outcome || got.frame != want.frame) {
        std::fprintf(stderr, "the frequency road disagrees with the model (%s)\n",
                     unit == cat::FrequencyUnit::Hz ? "Hz" : "kHz");
        print("got", got);
        print("want", want);
        std::abort();
    }
    return 0;
}
