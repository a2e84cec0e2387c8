#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cat/commands.h"

namespace cat {

// The radio's side of the line, for programs that stand in for it. The panel's own commands are
// the rows of kCommands; below are the radio's other opcodes from its CAT chart, which the panel
// never sends.
inline constexpr std::uint8_t kOpReadFrequencyMode = 0x03;
inline constexpr std::uint8_t kOpReadRxStatus = 0xE7;
inline constexpr std::uint8_t kOpReadTxStatus = 0xF7;
inline constexpr std::uint8_t kOpPttOn = 0x08;
inline constexpr std::uint8_t kOpPttOff = 0x88;

enum class RadioOp {
    PttOn,
    PttOff,
    ClarifierOn,
    ClarifierOff,
    ClarifierFrequency,
    RepeaterShift,
    RepeaterOffset,
    ToneMode,
    CtcssTone,
    DcsCode,
    PowerOn,
    PowerOff,
    ReadFrequencyMode,
    ReadRxStatus,
    ReadTxStatus,
};

struct RadioOpInfo {
    RadioOp op;
    std::uint8_t opcode;
    std::string_view name;
    // How many bytes the radio sends back: the answer of a read command; 0 for a set command.
    std::size_t answer_bytes;
};

inline constexpr std::array<RadioOpInfo, 15> kRadioOps{{
    {RadioOp::PttOn, kOpPttOn, "PTT on", 0},
    {RadioOp::PttOff, kOpPttOff, "PTT off", 0},
    {RadioOp::ClarifierOn, 0x05, "clarifier on", 0},
    {RadioOp::ClarifierOff, 0x85, "clarifier off", 0},
    {RadioOp::ClarifierFrequency, 0xF5, "clarifier frequency", 0},
    {RadioOp::RepeaterShift, 0x09, "repeater shift", 0},
    {RadioOp::RepeaterOffset, 0xF9, "repeater offset", 0},
    {RadioOp::ToneMode, 0x0A, "CTCSS/DCS mode", 0},
    {RadioOp::CtcssTone, 0x0B, "CTCSS tone", 0},
    {RadioOp::DcsCode, 0x0C, "DCS code", 0},
    {RadioOp::PowerOn, 0x0F, "power on", 0},
    {RadioOp::PowerOff, 0x8F, "power off", 0},
    {RadioOp::ReadFrequencyMode, kOpReadFrequencyMode, "read frequency and mode", 5},
    {RadioOp::ReadRxStatus, kOpReadRxStatus, "read receiver status", 1},
    {RadioOp::ReadTxStatus, kOpReadTxStatus, "read transmitter status", 1},
}};

// The modes the radio knows: P1 of the set-mode command, and the fifth byte of the answer to
// read frequency and mode. The panel's five are among them.
struct RadioMode {
    std::uint8_t code;
    std::string_view name;
};

inline constexpr std::array<RadioMode, 8> kRadioModes{{
    {kModeLsb, "LSB"},
    {kModeUsb, "USB"},
    {kModeCw, "CW"},
    {0x03, "CW-R"},
    {0x04, "AM"},
    {kModeFm, "FM"},
    {kModeDig, "DIG"},
    {0x0C, "PKT"},
}};

// The name of a mode code; none for a code the radio does not know.
std::optional<std::string_view> mode_name(std::uint8_t code);

// What the radio makes of a frame. It goes by the opcode (and, for set mode, by P1) and ignores
// the dummy bytes, so a frame that cat::decode() refuses may still be a command to the radio.
struct RadioReading {
    enum class Kind {
        PanelCommand,   // a row of kCommands: `command`
        RadioOnlyMode,  // set mode with a mode the radio knows and the panel never sends (P1)
        OtherCommand,   // a row of kRadioOps: `other`
        UnknownMode,    // set mode with a P1 that is no mode of the radio
        UnknownOpcode,  // an opcode the radio does not know
    };
    Kind kind = Kind::UnknownOpcode;
    std::optional<Command> command;
    const RadioOpInfo* other = nullptr;
};

RadioReading read_as_radio(const Frame& frame);

}  // namespace cat
