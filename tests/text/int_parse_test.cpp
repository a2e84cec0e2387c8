// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/int_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using text::Int32Parse;
using Status = Int32Parse::Status;

// One row of the table: a text, the status parse_int32 must give for it, and the number that must
// come with an Ok.
struct ParseCase {
    // A std::string, not a C string, so that a row can hold a NUL: std::string("14\0", 3) keeps
    // its three characters.
    std::string text;
    Status status;
    // Compared only where the status is Ok; the refused rows carry a 0 that is never looked at.
    std::int32_t value;
};

// gtest finds this by argument-dependent lookup, so it must stay in ParseCase's own namespace;
// failures then show the text instead of raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseInt32 : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt32, AcceptsExactlyTheDecimalGrammar) {
    const ParseCase& c = GetParam();
    const Int32Parse r = text::parse_int32(c.text);
    EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    if (c.status == Status::Ok) {
        EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

// The lowest value is written -2147483647 - 1 because 2147483648 does not fit an int before the
// minus applies. The no-break space row is split in two literals because a hex escape runs on
// through the hex digits after it, and would swallow the 42.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseInt32,
    ::testing::Values(
        ParseCase{"145725", Status::Ok, 145725}, ParseCase{"0", Status::Ok, 0},
        ParseCase{"  9600  ", Status::Ok, 9600}, ParseCase{"\t\n\v\f\r42\r\n", Status::Ok, 42},
        ParseCase{"+145725", Status::Ok, 145725}, ParseCase{"-5", Status::Ok, -5},
        ParseCase{"-0", Status::Ok, 0}, ParseCase{"000000000000007050", Status::Ok, 7050},
        ParseCase{"2147483647", Status::Ok, 2147483647},
        ParseCase{"-2147483648", Status::Ok, -2147483647 - 1},
        ParseCase{"2147483648", Status::OutOfRange, 0},
        ParseCase{"-2147483649", Status::OutOfRange, 0},
        ParseCase{"99999999999999999999999999", Status::OutOfRange, 0},
        ParseCase{"", Status::NotANumber, 0}, ParseCase{"   ", Status::NotANumber, 0},
        ParseCase{"+", Status::NotANumber, 0}, ParseCase{"-", Status::NotANumber, 0},
        ParseCase{"+-5", Status::NotANumber, 0}, ParseCase{"--5", Status::NotANumber, 0},
        ParseCase{"- 5", Status::NotANumber, 0}, ParseCase{"145.725", Status::NotANumber, 0},
        ParseCase{"145,725", Status::NotANumber, 0}, ParseCase{"145 725", Status::NotANumber, 0},
        ParseCase{"145725kHz", Status::NotANumber, 0}, ParseCase{"1e6", Status::NotANumber, 0},
        ParseCase{"0x10", Status::NotANumber, 0}, ParseCase{"5-", Status::NotANumber, 0},
        ParseCase{std::string("14\0", 3), Status::NotANumber, 0},
        ParseCase{"\xD9\xA1\xD9\xA2", Status::NotANumber, 0},  // Arabic-Indic digits
        ParseCase{"\xC2\xA0"
                  "42",
                  Status::NotANumber, 0}));  // no-break space

}  // namespace
