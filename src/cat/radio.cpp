#include "cat/radio.h"

#include <algorithm>

namespace cat {
namespace {

constexpr bool panel_modes_are_radio_modes() {
    for (const CommandInfo& row : kCommands) {
        if (row.frame[kOpcodeIndex] != kOpSetMode) continue;
        const bool known = std::any_of(kRadioModes.begin(), kRadioModes.end(),
                                       [&](const RadioMode& m) { return m.code == row.frame[0]; });
        if (!known) return false;
    }
    return true;
}
static_assert(panel_modes_are_radio_modes(), "every mode the panel sends has a name here");

}  // namespace

std::optional<std::string_view> mode_name(std::uint8_t code) {
    const auto it = std::find_if(kRadioModes.begin(), kRadioModes.end(),
                                 [&](const RadioMode& m) { return m.code == code; });
    if (it == kRadioModes.end()) return std::nullopt;
    return it->name;
}

RadioReading read_as_radio(const Frame& frame) {
    using Kind = RadioReading::Kind;
    const std::uint8_t opcode = frame[kOpcodeIndex];
    for (const CommandInfo& row : kCommands) {
        if (row.frame[kOpcodeIndex] != opcode) continue;
        // Set mode is one opcode for five rows: P1 tells them apart.
        if (opcode == kOpSetMode && row.frame[0] != frame[0]) continue;
        return {Kind::PanelCommand, row.command, nullptr};
    }
    if (opcode == kOpSetMode) {
        return {mode_name(frame[0]) ? Kind::RadioOnlyMode : Kind::UnknownMode, std::nullopt,
                nullptr};
    }
    const auto it = std::find_if(kRadioOps.begin(), kRadioOps.end(),
                                 [&](const RadioOpInfo& r) { return r.opcode == opcode; });
    if (it != kRadioOps.end()) {
        return {Kind::OtherCommand, std::nullopt, &*it};
    }
    return {};
}

}  // namespace cat
