// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace text {

struct Int32Parse {
    enum class Status { Ok, NotANumber, OutOfRange };
    Status status = Status::NotANumber;
    std::int32_t value = 0;  // meaningful only when status is Ok

    bool ok() const { return status == Status::Ok; }
};

// Reads a text as a signed 32-bit decimal whole number. Accepted: optional white space (space,
// tab, line feed, vertical tab, form feed, carriage return), one optional + or - sign, one or
// more digits 0 to 9 (leading zeros allowed), optional white space. Anything else is NotANumber;
// a well-formed number outside -2147483648..2147483647 is OutOfRange. The text is UTF-8, so any
// letter outside ASCII fails as NotANumber.
Int32Parse parse_int32(std::string_view text);

}  // namespace text
