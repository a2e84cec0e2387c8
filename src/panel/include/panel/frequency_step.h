// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "cat/commands.h"

namespace panel {

// Tuning in the frequency box: a digit of the typed number stepped up or down, carrying and
// borrowing, never past the range the Set button accepts in the unit chosen. A digit is named by
// its place, the power of ten it counts: 0 the units digit, 1 the tens and so on.

// The number after a step, and where the text cursor goes.
struct FrequencyStep {
    enum class Status {
        Stepped,     // `text` holds the new number
        AtEdge,      // already at the end of the range in that direction: nothing changes
        NotANumber,  // the text is no whole number: nothing to step
        OutOfRange,  // a whole number the Set button does not accept: nothing to step
    };
    Status status = Status::NotANumber;
    // The box's text afterwards: the new number in plain digits when stepped, else the text as
    // it was.
    QString text;
    // The text cursor afterwards: as many digits right of it as before the step.
    int cursor = 0;
};

// The place of the digit left of `cursor` in `text`; the number's first digit when the cursor
// stands at or before it, its last digit when the cursor stands after it. None when the text
// holds no whole number.
std::optional<int> placeLeftOf(const QString& text, int cursor);

// The place of the digit at `index` in `text`; none when that character is no digit of the
// number (white space, a sign, past the end).
std::optional<int> placeAt(const QString& text, int index);

// The place of one MHz in `unit`: Page Up and Page Down step it.
constexpr int megahertzPlace(cat::FrequencyUnit unit) {
    return unit == cat::FrequencyUnit::kHz ? 3 : 6;
}

// `text` with `count` steps (negative: down) of the digit at `place`, in `unit`. Stops at the
// edge of the range: a step that would leave it ends there, and one from the edge outward
// changes nothing (AtEdge). `cursor` is where the text cursor stood.
FrequencyStep stepFrequency(const QString& text, int cursor, int place, int count,
                            cat::FrequencyUnit unit);

}  // namespace panel
