// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/frequency_step.h"

#include <algorithm>
#include <cstdint>

#include "cat/frequency_entry.h"
#include "text/int_parse.h"

namespace panel {

namespace {

// Where the number's digits stand in the text: [first, end). Empty when the text is no whole
// number as the Set button reads it.
struct Digits {
    int first = 0;
    int end = 0;
    int count() const { return end - first; }
};

std::optional<Digits> digitsOf(const QString& text) {
    if (text::parse_int32(text.toStdString()).status == text::Int32Parse::Status::NotANumber) {
        return std::nullopt;
    }
    // A whole number: white space, at most one sign, one run of digits, white space.
    Digits digits;
    while (digits.first < text.size() && !text[digits.first].isDigit()) ++digits.first;
    digits.end = digits.first;
    while (digits.end < text.size() && text[digits.end].isDigit()) ++digits.end;
    return digits;
}

// Ten to the power `place`, as far as a step can need: beyond the largest number in either unit
// every place steps the same way, to the edge.
std::int64_t powerOfTen(int place) {
    std::int64_t power = 1;
    for (int i = 0; i < std::min(place, 10); ++i) power *= 10;
    return power;
}

}  // namespace

std::optional<int> placeLeftOf(const QString& text, int cursor) {
    const std::optional<Digits> digits = digitsOf(text);
    if (!digits) return std::nullopt;
    const int left = std::clamp(cursor, digits->first + 1, digits->end) - 1;
    return digits->end - 1 - left;
}

std::optional<int> placeAt(const QString& text, int index) {
    const std::optional<Digits> digits = digitsOf(text);
    if (!digits || index < digits->first || index >= digits->end) return std::nullopt;
    return digits->end - 1 - index;
}

FrequencyStep stepFrequency(const QString& text, int cursor, int place, int count,
                            cat::FrequencyUnit unit) {
    FrequencyStep step{FrequencyStep::Status::NotANumber, text, cursor};
    const text::Int32Parse typed = text::parse_int32(text.toStdString());
    if (typed.status == text::Int32Parse::Status::NotANumber) return step;
    const std::int64_t highest = cat::highest_typed_frequency(unit);
    if (typed.status == text::Int32Parse::Status::OutOfRange ||
        typed.value < cat::kLowestTypedFrequency || typed.value > highest) {
        step.status = FrequencyStep::Status::OutOfRange;
        return step;
    }
    const std::int64_t stepped = std::clamp<std::int64_t>(
        typed.value + std::int64_t{count} * powerOfTen(place), cat::kLowestTypedFrequency, highest);
    if (stepped == typed.value) {
        step.status = FrequencyStep::Status::AtEdge;
        return step;
    }
    const Digits digits = *digitsOf(text);
    const int digits_right = digits.end - std::clamp(cursor, digits.first, digits.end);
    step.status = FrequencyStep::Status::Stepped;
    step.text = QString::number(stepped);
    step.cursor = std::max(0, static_cast<int>(step.text.size()) - digits_right);
    return step;
}

}  // namespace panel
