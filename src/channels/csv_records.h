// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace channels {

// One row of a file as the formats cut it: a line, or for CSV a record whose quoted fields may
// run over line breaks. Its text is without the line's end (LF or CR LF).
struct Record {
    std::size_t line = 1;  // where it starts, counted from 1
    std::string_view text;
    bool too_long = false;  // longer than kMaxLineBytes: `text` is cut there, the rest skipped
    bool unclosed = false;  // a quoted field runs to the end of the file
    bool utf8 = true;       // `text` is well-formed UTF-8
};

// Cuts a file's bytes into rows, one at a time, never holding more than a row beyond the bytes.
class Records {
public:
    explicit Records(std::string_view bytes) : bytes_(bytes) {}

    // The next line, without taking it.
    std::optional<Record> peekLine() const;
    std::optional<Record> nextLine() { return next(false); }
    // The next CSV record: a line break inside quotes belongs to the field.
    std::optional<Record> nextCsv() { return next(true); }

private:
    std::optional<Record> next(bool quotes);
    std::optional<Record> scan(bool quotes, std::size_t* end, std::size_t* lines) const;

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

// The fields of one CSV record: separated by commas; a field in double quotes may hold commas,
// line breaks and doubled quotes (""), which stand for one.
std::vector<std::string> splitCsv(std::string_view record);

bool isUtf8(std::string_view text);

}  // namespace channels
