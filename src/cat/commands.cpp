// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/commands.h"

#include <algorithm>
#include <cstdint>

#include "cat/bcd.h"

namespace cat {

const CommandInfo& info(Command command) {
    // The table is in the enum's order; that is what makes this lookup an index.
    static_assert(static_cast<std::size_t>(Command::SplitOff) + 1 == kCommands.size());
    return kCommands[static_cast<std::size_t>(command)];
}

Frame frame_for(Command command) { return info(command).frame; }

Frame set_frequency_frame(std::uint32_t steps_10hz) {
    Frame frame = frame_for(Command::SetFrequency);
    std::array<std::uint8_t, 4> digits{};
    to_bcd_be(digits.data(), steps_10hz, 8);
    std::copy(digits.begin(), digits.end(), frame.begin());
    return frame;
}

std::optional<Command> decode(const Frame& frame) {
    if (frame[kOpcodeIndex] == kOpSetFrequency) {
        return Command::SetFrequency;
    }
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const CommandInfo& c) { return c.frame == frame; });
    if (it == kCommands.end()) {
        return std::nullopt;
    }
    return it->command;
}

std::optional<std::uint32_t> frequency_steps_10hz(std::int32_t value, FrequencyUnit unit) {
    // 64-bit arithmetic: a kHz value times 100 does not fit 32 bits.
    const std::int64_t steps =
        unit == FrequencyUnit::kHz ? std::int64_t{value} * 100 : std::int64_t{value} / 10;
    if (steps < 0 || steps > kMaxFrequencySteps) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(steps);
}

}  // namespace cat
