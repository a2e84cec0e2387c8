// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cat/chart.h"
#include "cat/commands.h"

namespace cat {

// The radio's side of the line, for programs that stand in for it: how the radio reads a frame,
// by the chart in cat/chart.h.
inline constexpr std::uint8_t kOpReadFrequencyMode = op_info(Op::ReadFrequencyMode).opcode;
inline constexpr std::uint8_t kOpReadRxStatus = op_info(Op::ReadRxStatus).opcode;
inline constexpr std::uint8_t kOpReadTxStatus = op_info(Op::ReadTxStatus).opcode;
inline constexpr std::uint8_t kOpPttOn = op_info(Op::PttOn).opcode;
inline constexpr std::uint8_t kOpPttOff = op_info(Op::PttOff).opcode;

// The name of a mode byte; none for a byte that is no mode of the radio.
std::optional<std::string_view> mode_name(std::uint8_t code);

// What the radio makes of a frame. It goes by the opcode (and, for set mode, by P1) and ignores
// the dummy bytes, so a frame that cat::decode() refuses may still be a command to the radio.
struct RadioReading {
    enum class Kind {
        PanelCommand,   // a row of kCommands: `command` (and `op`)
        RadioOnlyMode,  // set mode with a mode the radio takes and the panel never sends (P1)
        OtherCommand,   // another row of the chart: `op`
        UnknownMode,    // set mode with a P1 the radio cannot be set to
        UnknownOpcode,  // an opcode the radio does not know
    };
    Kind kind = Kind::UnknownOpcode;
    std::optional<Command> command;
    const OpInfo* op = nullptr;
};

// `models` is the radio reading the frame (kFt817 or kFt857): an opcode of the other model only
// is unknown to it.
RadioReading read_as_radio(const Frame& frame, std::uint8_t models = kFt857);

}  // namespace cat
