// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's text made fit to stand inside the panel's words: isolated, and every character
// that would steer, hide or break shown instead.
#include "text/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TypedCase {
    const char* name;
    std::string typed;
    std::string shown;     // between the isolates
    bool isolated = true;  // printable ASCII alone stands as it is
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, StandsIsolatedWithItsControlsShown) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(text::isolated_typed_text(c.typed),
              c.isolated ? "\xE2\x81\xA8" + c.shown + "\xE2\x81\xA9" : c.shown);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedText,
    ::testing::Values(
        TypedCase{"Empty", "", "", false},
        TypedCase{"Plain", "/dev/ttyUSB0", "/dev/ttyUSB0", false},
        TypedCase{"PlainNetworkName", "rigctld://[::1]:4532", "rigctld://[::1]:4532", false},
        TypedCase{"InternationalName",
                  "rigctld://b\xC3\xBC"
                  "cher.example",
                  "rigctld://b\xC3\xBC"
                  "cher.example"},
        TypedCase{"Japanese", "\xE3\x83\x9D\xE3\x83\xBC\xE3\x83\x88",
                  "\xE3\x83\x9D\xE3\x83\xBC\xE3\x83\x88"},
        TypedCase{"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        TypedCase{"BeyondTheBasicPlane", "\xF0\x9F\x93\xBB", "\xF0\x9F\x93\xBB"},
        // Overrides, embeddings, marks and isolates of its own: none may act, a PDI least of
        // all, which would end the isolate early.
        TypedCase{"RightToLeftOverride",
                  "rigctld://127.0.0.1:\xE2\x80\xAE"
                  "4532",
                  "rigctld://127.0.0.1:\\u202E4532"},
        TypedCase{"RightToLeftMark", "COM1\xE2\x80\x8F", "COM1\\u200F"},
        TypedCase{"ArabicLetterMark",
                  "\xD8\x9C"
                  "a",
                  "\\u061Ca"},
        TypedCase{"EmbeddingsAndIsolates",
                  "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA7"
                  "\xE2\x81\xA8\xE2\x81\xA9\xE2\x80\x8E",
                  "\\u202A\\u202B\\u202C\\u202D\\u2066\\u2067\\u2068\\u2069\\u200E"},
        TypedCase{"LineAndParagraphSeparators",
                  "a\xE2\x80\xA8"
                  "b\xE2\x80\xA9",
                  "a\\u2028b\\u2029"},
        // C0 controls as their pictures; DEL too; C1 (NEL breaks a paragraph) escaped.
        TypedCase{"Nul", "ttyS0\0x"s, "ttyS0\xE2\x90\x80x"},
        TypedCase{"NewlineAndReturn", "a\nb\r",
                  "a\xE2\x90\x8A"
                  "b\xE2\x90\x8D"},
        TypedCase{"EscapeAndTab", "\x1B[2J\t", "\xE2\x90\x9B[2J\xE2\x90\x89"},
        TypedCase{"Delete", "a\x7F", "a\xE2\x90\xA1"},
        TypedCase{"C1Controls", "\xC2\x85\xC2\x9B", "\\u0085\\u009B"},
        // Bytes that are not UTF-8: each one replacement character, the rest kept.
        TypedCase{"LoneContinuation", "a\x80z", "a\xEF\xBF\xBDz"},
        TypedCase{"CutShort", "a\xE2\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        TypedCase{"Overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        TypedCase{"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        TypedCase{"BeyondUnicode", "\xF4\x90\x80\x80",
                  "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
