// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/typed_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace text {
namespace {

// Decodes the input one character at a time, swaps each one that would act rather than show for
// something visible, and encodes the result as UTF-8 again between the two isolate marks. nextChar
// decodes and moves the position on; appendUtf8 encodes. Printable ASCII skips all of this and
// comes back unchanged, as does an empty text.
constexpr char32_t kReplacement = 0xFFFD;

// Checks nothing itself: `c` must be at most U+10FFFF and no surrogate, which holds for what
// nextChar returns and for the constants used here. U+2068 becomes E2 81 A8.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of `in` from `at`, which moves past it; a byte that starts no well-formed
// sequence (overlong, a surrogate, beyond U+10FFFF, cut short) is one U+FFFD.
char32_t nextChar(std::string_view in, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(in[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, lowest = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // Keeps the loop below from reading past the end. As at each failure here, one byte is used
    // up, so a good character after a broken lead survives: E2 41 gives U+FFFD, then "A".
    if (at + length > in.size()) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // `lowest` catches overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes must
    // reach.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

// Characters that steer the text's direction or break it, rather than showing.
bool isBidiControlOrSeparator(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string isolated_typed_text(std::string_view utf8) {
    // Holds for signed and unsigned char alike: a byte from 0x80 up is either negative or above
    // 0x7E.
    const bool plain =
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (plain) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    appendUtf8(out, 0x2068);
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t c = nextChar(utf8, at);
        if (c < 0x20) {
            // The pictures stand in the order of the controls: ESC, 0x1B, becomes U+241B.
            appendUtf8(out, 0x2400 + c);
        } else if (c == 0x7F) {
            appendUtf8(out, 0x2421);
        } else if ((c >= 0x80 && c <= 0x9F) || isBidiControlOrSeparator(c)) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            appendUtf8(out, c);
        }
    }
    appendUtf8(out, 0x2069);
    return out;
}

}  // namespace text
