// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/frame_words.h"

#include <optional>
#include <tuple>

#include "cat/bcd.h"
#include "cat/chart.h"

namespace cat {

// Puts raw CAT bytes into words for a reader. describe_frame refuses any size but five before it
// reads a byte, then looks the opcode up in the chart; for frequency and mode it words the operand
// too, with megahertz_text and this function's hex pairs.
std::string hex_bytes(const std::uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(size * 3);
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0) text += ' ';
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0x0F];
    }
    return text;
}

std::string megahertz_text(std::uint32_t steps_10hz) {
    // Widened first, since a large step count times 10 can overflow 32 bits.
    const std::uint64_t hz = std::uint64_t{steps_10hz} * 10;
    std::string decimals = std::to_string(hz % 1'000'000);
    // Without the zeros in front, 14074050 Hz would lose its place value: 74050 becomes 074050,
    // and trimming leaves 14.07405 MHz. At least three decimals stay, as in 7.000 MHz.
    decimals.insert(0, 6 - decimals.size(), '0');
    while (decimals.size() > 3 && decimals.back() == '0') decimals.pop_back();
    return std::to_string(hz / 1'000'000) + '.' + decimals + " MHz";
}

std::string describe_frame(const std::uint8_t* data, std::size_t size) {
    if (size != std::tuple_size_v<Frame>) {
        return std::to_string(size) + (size == 1 ? " byte" : " bytes") + ", not a 5-byte frame";
    }
    const std::uint8_t opcode = data[kOpcodeIndex];
    const OpInfo* op = find_opcode(opcode);
    if (op == nullptr) return "opcode " + hex_bytes(&opcode, 1) + ", which neither radio knows";
    std::string words(op->name);
    if (op->op == Op::SetFrequency) {
        // Eight digits are the four bytes before the opcode.
        const std::optional<std::uint32_t> steps = from_bcd_be(data, 8);
        return steps ? words + ' ' + megahertz_text(*steps)
                     : words + " with digits that are not BCD";
    }
    if (op->op == Op::SetMode) {
        const ModeInfo* mode = find_mode(data[0]);
        if (mode == nullptr) return words + " with " + hex_bytes(data, 1) + ", which is no mode";
        words += ' ';
        words += mode->name;
        if (!mode->settable) words += ", which the radio is never set to";
        return words;
    }
    if (op->models != kBoth) words += op->models == kFt817 ? " (FT-817 only)" : " (FT-857 only)";
    return words;
}

}  // namespace cat
