// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cat/radio.h"

namespace cat {

std::optional<std::string_view> mode_name(std::uint8_t code) {
    const ModeInfo* mode = find_mode(code);
    if (mode == nullptr) return std::nullopt;
    return mode->name;
}

RadioReading read_as_radio(const Frame& frame, std::uint8_t models) {
    using Kind = RadioReading::Kind;
    const std::uint8_t opcode = frame[kOpcodeIndex];
    const OpInfo* op = find_opcode(opcode);
    // `models` is a bit mask: one shared bit is enough for the radio to know the opcode. The empty
    // result means UnknownOpcode with a null `op`.
    if (op == nullptr || (op->models & models) == 0) return {};
    for (const CommandInfo& row : kCommands) {
        if (row.frame[kOpcodeIndex] != opcode) continue;
        // Set mode is one opcode for five rows: P1 tells them apart.
        if (opcode == kOpSetMode && row.frame[0] != frame[0]) continue;
        // For opcodes other than set mode the first row with the opcode wins, whatever the other
        // four bytes hold.
        return {Kind::PanelCommand, row.command, op};
    }
    // Set mode gets here only when no panel row has its P1. A mode that is listed but not settable
    // counts as UnknownMode too.
    if (op->op == Op::SetMode) {
        const ModeInfo* mode = find_mode(frame[0]);
        return {mode != nullptr && mode->settable ? Kind::RadioOnlyMode : Kind::UnknownMode,
                std::nullopt, op};
    }
    return {Kind::OtherCommand, std::nullopt, op};
}

}  // namespace cat
