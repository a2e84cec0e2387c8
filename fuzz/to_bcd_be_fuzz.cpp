// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// to_bcd_be against a digit-by-digit model, for every digit count from 0 to 12.
//
// Input: 4 bytes of the value (little end first), 1 byte whose remainder by 13 is the digit
// count, then the buffer's earlier content (missing bytes are zero). The buffer handed over is a
// heap block of exactly (count + 1) / 2 bytes, so AddressSanitizer stops any read or write past
// it; a copy with guard bytes behind it shows that the bytes the function may not touch are kept.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cat/bcd.h"

namespace {

constexpr std::uint32_t kMaxDigits = 12;

// The lowest `count` decimal digits of `value`, most significant first, as nibbles in place.
std::vector<std::uint8_t> model(std::vector<std::uint8_t> before, std::uint32_t value,
                                std::uint32_t count) {
    std::string digits = std::to_string(value);
    digits = digits.size() >= count ? digits.substr(digits.size() - count)
                                    : std::string(count - digits.size(), '0') + digits;
    for (std::uint32_t j = 0; j < count; ++j) {
        const auto d = static_cast<std::uint8_t>(digits[j] - '0');
        std::uint8_t& byte = before[j / 2];
        byte = (j % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | d << 4)
                            : static_cast<std::uint8_t>((byte & 0xF0) | d);
    }
    return before;
}

void fail(const char* why, std::uint32_t value, std::uint32_t count) {
    std::fprintf(stderr, "to_bcd_be(%u, %u): %s\n", value, count, why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const std::uint32_t value = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24;
    const std::uint32_t count = data[4] % (kMaxDigits + 1);
    const std::size_t bytes = (count + 1) / 2;

    constexpr std::size_t kGuard = 4;
    std::vector<std::uint8_t> before(bytes + kGuard, 0);
    std::copy_n(data + 5, std::min(before.size(), size - 5), before.begin());

    // Exactly the bytes the function may use, and nothing behind them.
    auto exact = std::make_unique<std::uint8_t[]>(bytes);
    std::memcpy(exact.get(), before.data(), bytes);
    if (cat::to_bcd_be(exact.get(), value, count) != exact.get()) {
        fail("did not return its buffer", value, count);
    }

    std::vector<std::uint8_t> guarded = before;
    cat::to_bcd_be(guarded.data(), value, count);
    if (!std::equal(guarded.begin() + static_cast<std::ptrdiff_t>(bytes), guarded.end(),
                    before.begin() + static_cast<std::ptrdiff_t>(bytes))) {
        fail("wrote past (count + 1) / 2 bytes", value, count);
    }
    if (!std::equal(exact.get(), exact.get() + bytes, guarded.begin())) {
        fail("gave different bytes for the same input", value, count);
    }

    const std::vector<std::uint8_t> want = model(before, value, count);
    if (!std::equal(exact.get(), exact.get() + bytes, want.begin())) {
        std::fprintf(stderr, "got ");
        for (std::size_t i = 0; i < bytes; ++i) std::fprintf(stderr, "%02X ", exact[i]);
        std::fprintf(stderr, "\nwant ");
        for (std::size_t i = 0; i < bytes; ++i) std::fprintf(stderr, "%02X ", want[i]);
        std::fprintf(stderr, "\n");
        fail("disagrees with the digit-by-digit model", value, count);
    }
    return 0;
}
