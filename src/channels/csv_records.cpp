// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_records.h"

#include "channels/channel_list.h"

namespace channels {

// Cuts a byte buffer into rows, splits a CSV row into fields and checks text for well-formed
// UTF-8. Peeking and taking share one const scan from the current place; only taking then moves
// the place and the line number. Record text is a view into the buffer, so the buffer must outlive
// it, while the split fields are copies.
std::optional<Record> Records::peekLine() const {
    std::size_t end = 0;
    std::size_t lines = 0;
    return scan(false, &end, &lines);
}

std::optional<Record> Records::next(bool quotes) {
    std::size_t end = 0;
    std::size_t lines = 0;
    std::optional<Record> record = scan(quotes, &end, &lines);
    // Past the end there is nothing to take: the place stays there.
    if (!record) return record;
    at_ = end;
    line_ += lines;
    return record;
}

// `end` receives where the following row starts and `lines` how many line breaks lie before it; at
// the end of the bytes neither is written.
std::optional<Record> Records::scan(bool quotes, std::size_t* end, std::size_t* lines) const {
    if (at_ >= bytes_.size()) return std::nullopt;
    Record record;
    record.line = line_;
    bool quoted = false;
    std::size_t i = at_;
    *lines = 0;
    for (; i < bytes_.size(); ++i) {
        const char c = bytes_[i];
        if (i - at_ >= kMaxLineBytes) {
            record.too_long = true;
            break;
        }
        // A doubled quote flips the state twice, so it leaves the state as it was without looking
        // ahead.
        if (quotes && c == '"') quoted = !quoted;
        if (c == '\n') {
            if (!quoted) break;
            ++*lines;
        }
    }
    // Saved before `i` moves on to the newline, so that an overlong row's text stays cut at the
    // limit.
    std::size_t text_end = i;
    if (record.too_long) {
        // The rest of the line is skipped unread, quotes and all.
        const std::size_t newline = bytes_.find('\n', i);
        i = newline == std::string_view::npos ? bytes_.size() : newline;
    } else if (quoted) {
        record.unclosed = true;
    }
    record.text = bytes_.substr(at_, text_end - at_);
    if (!record.text.empty() && record.text.back() == '\r') record.text.remove_suffix(1);
    record.utf8 = isUtf8(record.text);
    // A newline as the last byte puts `end` at the size, so no empty row follows it.
    if (i < bytes_.size()) ++*lines;  // the line's own end
    *end = i < bytes_.size() ? i + 1 : i;
    return record;
}

std::vector<std::string> splitCsv(std::string_view record) {
    // Starting with one field keeps back() valid; an empty record gives one empty field, and "a,"
    // gives two.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < record.size() && record[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            // A quote opens quoting anywhere in a field: ab"c,d" becomes the single field abc,d.
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        std::uint32_t lowest = 0;
        std::uint32_t code = 0;
        if ((byte & 0xE0) == 0xC0) {
            more = 1;
            lowest = 0x80;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            more = 2;
            lowest = 0x800;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            more = 3;
            lowest = 0x10000;
            code = byte & 0x07;
        } else {
            return false;
        }
        // `i + more` is the sequence's last byte, so a sequence cut off by the end fails before it
        // is read.
        if (i + more >= text.size()) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's last are not UTF-8.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

}  // namespace channels
