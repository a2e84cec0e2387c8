// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/chart.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cat/commands.h"
#include "text/join.h"

namespace cat {
namespace {

// op_info() uses an Op as an index without a search, so row i must hold the enumerator with value
// i.
constexpr bool chart_follows_its_enum() {
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        if (kChart[i].op != static_cast<Op>(i)) return false;
    }
    // ReadTxMeters has to stay the last enumerator: its value 24 plus one must equal the 25 rows.
    return static_cast<std::size_t>(Op::ReadTxMeters) + 1 == kChart.size();
}
static_assert(chart_follows_its_enum(), "kChart is in the order of Op, one row each");

constexpr bool opcodes_are_distinct() {
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        // Starting at i + 1 compares each pair once and no row with itself.
        for (std::size_t j = i + 1; j < kChart.size(); ++j) {
            if (kChart[i].opcode == kChart[j].opcode) return false;
        }
    }
    return true;
}
static_assert(opcodes_are_distinct(), "one row per opcode");

constexpr bool reads_are_not_acknowledged() {
    for (const OpInfo& row : kChart) {
        // Power on passes with neither an answer nor an acknowledgement; only having both is ruled
        // out.
        if (row.answer_bytes > 0 && row.acknowledged) return false;
    }
    return true;
}
static_assert(reads_are_not_acknowledged(), "a read's answer is all the radio sends");

// Indexes rather than pointers, so that the checks below stay constant expressions.
constexpr std::size_t mode_index(std::uint8_t code) {
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        if (kModes[i].code == code) return i;
    }
    // One past the last index means "not found", so callers compare with the size before they use
    // the result.
    return kModes.size();
}

// The first match is the only one, because opcodes_are_distinct() has been checked above.
constexpr std::size_t opcode_index(std::uint8_t opcode) {
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        if (kChart[i].opcode == opcode) return i;
    }
    return kChart.size();
}

// The panel's commands are rows of the chart: set commands both radios take and acknowledge,
// and set mode only with modes the radio can be set to.
constexpr bool panel_commands_are_in_the_chart() {
    for (const CommandInfo& c : kCommands) {
        const std::size_t at = opcode_index(c.frame[kOpcodeIndex]);
        if (at == kChart.size()) return false;
        const OpInfo& row = kChart[at];
        if (row.answer_bytes != 0 || !row.acknowledged || row.models != kBoth) return false;
        if (row.op == Op::SetMode) {
            // P1 carries the mode byte, so a set-mode command with 0x06 (WFM) would stop the build
            // here.
            const std::size_t mode = mode_index(c.frame[0]);
            if (mode == kModes.size() || !kModes[mode].settable) return false;
        }
    }
    return true;
}
static_assert(panel_commands_are_in_the_chart());

constexpr bool bands_are_ordered() {
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        if (kBands[i].low_steps_10hz > kBands[i].high_steps_10hz) return false;
        // Both ends belong to a band, so even a shared edge is refused: it would put one frequency
        // in two bands.
        if (i > 0 && kBands[i - 1].high_steps_10hz >= kBands[i].low_steps_10hz) return false;
    }
    // As the bands rise, checking the last upper end covers them all: 47,000,000 steps against
    // 99,999,999.
    return kBands.back().high_steps_10hz <= kMaxFrequencySteps;
}
static_assert(bands_are_ordered(), "bands rise, do not overlap and fit the frame");

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// freed.
const OpInfo* find_opcode(std::uint8_t opcode) {
    const std::size_t at = opcode_index(opcode);
    return at == kChart.size() ? nullptr : &kChart[at];
}

const ModeInfo* find_mode(std::uint8_t code) {
    const std::size_t at = mode_index(code);
    return at == kModes.size() ? nullptr : &kModes[at];
}

// Both edges count as inside: 14,500,000 steps (145 MHz) gives the 118-164 MHz row, while
// 7,000,000 (70 MHz) lies in a gap and gives null.
const Band* find_band(std::uint32_t steps_10hz) {
    const auto it = std::find_if(kBands.begin(), kBands.end(), [&](const Band& b) {
        return b.low_steps_10hz <= steps_10hz && steps_10hz <= b.high_steps_10hz;
    });
    return it == kBands.end() ? nullptr : &*it;
}

std::string_view band_list() {
    // Joined once, on the first call, and kept static because the returned view points into this
    // string.
    static const std::string list = [] {
        std::vector<std::string_view> names;
        for (const Band& b : kBands) names.push_back(b.name);
        return text::join(names, ", ");
    }();
    return list;
}

}  // namespace cat
