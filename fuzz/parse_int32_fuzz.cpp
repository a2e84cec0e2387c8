// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// parse_int32 against a model of its grammar: the text is split by the grammar alone, and the
// value comes from std::from_chars, which shares no code with the parser. The panel reads both the
// baud-rate text and the frequency text this way, so a disagreement is a text the panel takes
// wrongly.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "decimal_text_model.h"
#include "text/int_parse.h"

namespace {

using Status = text::Int32Parse::Status;

text::Int32Parse model(std::string_view text) {
    const auto split = fuzzmodel::split_decimal_text(text);
    if (!split) return {Status::NotANumber, 0};
    // from_chars takes a minus sign but no plus sign.
    std::string number = split->negative ? "-" : "";
    number += split->digits;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return {Status::OutOfRange, 0};
    if (error != std::errc() || end != number.data() + number.size()) std::abort();  // the model
    return {Status::Ok, value};
}

const char* name(Status s) {
    switch (s) {
        case Status::Ok:
            return "Ok";
        case Status::NotANumber:
            return "NotANumber";
        case Status::OutOfRange:
            return "OutOfRange";
    }
    return "?";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const text::Int32Parse got = text::parse_int32(text);
    const text::Int32Parse want = model(text);
    if (got.status != want.status || (want.ok() && got.value != want.value)) {
        std::fprintf(stderr, "parse_int32 disagrees with the model: got %s %d, want %s %d\n",
                     name(got.status), got.value, name(want.status), want.value);
        std::abort();
    }
    return 0;
}
