// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cat/chart.h"

namespace cat {

// One CAT command frame as it goes on the line: parameter bytes P1 to P4, then the opcode.
// A parameter byte that a command does not use is 00.
using Frame = std::array<std::uint8_t, 5>;
inline constexpr std::size_t kOpcodeIndex = 4;

// Opcodes of the commands the panel sends, read from the radio's chart.
inline constexpr std::uint8_t kOpLock = op_info(Op::LockOn).opcode;
inline constexpr std::uint8_t kOpSetFrequency = op_info(Op::SetFrequency).opcode;
inline constexpr std::uint8_t kOpSplitOn = op_info(Op::SplitOn).opcode;
inline constexpr std::uint8_t kOpSetMode = op_info(Op::SetMode).opcode;
inline constexpr std::uint8_t kOpUnlock = op_info(Op::LockOff).opcode;
inline constexpr std::uint8_t kOpToggleVfo = op_info(Op::ToggleVfo).opcode;
inline constexpr std::uint8_t kOpSplitOff = op_info(Op::SplitOff).opcode;

// Mode codes carried in P1 of the set-mode command.
inline constexpr std::uint8_t kModeLsb = 0x00;
inline constexpr std::uint8_t kModeUsb = 0x01;
inline constexpr std::uint8_t kModeCw = 0x02;
inline constexpr std::uint8_t kModeFm = 0x08;
inline constexpr std::uint8_t kModeDig = 0x0A;

enum class Command {
    Lock,
    SetFrequency,
    SplitOn,
    ModeLsb,
    ModeUsb,
    ModeCw,
    ModeFm,
    ModeDig,
    Unlock,
    ToggleVfo,
    SplitOff,
};

struct CommandInfo {
    Command command;
    std::string_view name;
    // The whole frame; for SetFrequency the BCD digits are filled in per frequency.
    Frame frame;
};

// Every command the panel sends, with its bytes. This is the one table of them: the buttons and
// anything that decodes frames both read it.
inline constexpr std::array<CommandInfo, 11> kCommands{{
    {Command::Lock, "lock", {0x00, 0x00, 0x00, 0x00, kOpLock}},
    {Command::SetFrequency, "set frequency", {0x00, 0x00, 0x00, 0x00, kOpSetFrequency}},
    {Command::SplitOn, "split on", {0x00, 0x00, 0x00, 0x00, kOpSplitOn}},
    {Command::ModeLsb, "mode LSB", {kModeLsb, 0x00, 0x00, 0x00, kOpSetMode}},
    {Command::ModeUsb, "mode USB", {kModeUsb, 0x00, 0x00, 0x00, kOpSetMode}},
    {Command::ModeCw, "mode CW", {kModeCw, 0x00, 0x00, 0x00, kOpSetMode}},
    {Command::ModeFm, "mode FM", {kModeFm, 0x00, 0x00, 0x00, kOpSetMode}},
    {Command::ModeDig, "mode DIG", {kModeDig, 0x00, 0x00, 0x00, kOpSetMode}},
    {Command::Unlock, "unlock", {0x00, 0x00, 0x00, 0x00, kOpUnlock}},
    {Command::ToggleVfo, "VFO A/B", {0x00, 0x00, 0x00, 0x00, kOpToggleVfo}},
    {Command::SplitOff, "split off", {0x00, 0x00, 0x00, 0x00, kOpSplitOff}},
}};

const CommandInfo& info(Command command);

// The fixed frame of a command. For SetFrequency use set_frequency_frame().
Frame frame_for(Command command);

// The largest count of 10 Hz steps the set-frequency frame can carry: eight BCD digits.
inline constexpr std::uint32_t kMaxFrequencySteps = 99'999'999;

// The set-frequency frame for a count of 10 Hz steps. Only the lowest eight decimal digits fit;
// callers check the range with frequency_steps_10hz() first.
Frame set_frequency_frame(std::uint32_t steps_10hz);

// The command a frame carries, by the table: the set-frequency opcode with any digits, the other
// commands by their exact bytes. None for a frame the panel would never send.
std::optional<Command> decode(const Frame& frame);

enum class FrequencyUnit { kHz, Hz };

// A typed frequency as a count of 10 Hz steps: kHz times 100, or Hz divided by 10 with the units
// digit dropped (truncated toward zero). None when the result is below 0 or above
// kMaxFrequencySteps, since the frame would then carry another frequency than the one typed.
std::optional<std::uint32_t> frequency_steps_10hz(std::int32_t value, FrequencyUnit unit);

}  // namespace cat
