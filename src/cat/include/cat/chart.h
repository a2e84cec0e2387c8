// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cat/line_settings.h"

namespace cat {

// The radio's whole CAT chart: every opcode the FT-857 and the FT-817 take, what it does, how
// many bytes the radio sends back and whether it acknowledges with one 00 byte. The panel's
// commands (cat/commands.h) are a selection from it; the virtual radio and the tests read it too.
//
// Sources: the CAT chapters of the FT-817 and FT-857 manuals for the documented rows; the
// EEPROM and meter reads (BB, BC, BD) are undocumented and taken as Hamlib (rigs/yaesu/ft817.c,
// ft857.c) and flrig (FT817.cxx, FT857D.cxx) use them. The acknowledgement byte is what both
// programs wait for after each set command.

enum class Op {
    LockOn,
    LockOff,
    PttOn,
    PttOff,
    SetFrequency,
    SetMode,
    ClarifierOn,
    ClarifierOff,
    ClarifierFrequency,
    ToggleVfo,
    SplitOn,
    SplitOff,
    RepeaterShift,
    RepeaterOffset,
    ToneMode,
    CtcssTone,
    DcsCode,
    ReadRxStatus,
    ReadTxStatus,
    ReadFrequencyMode,
    PowerOn,
    PowerOff,
    ReadEeprom,
    WriteEeprom,
    ReadTxMeters,
};

// Which radios take an opcode.
enum ModelMask : std::uint8_t {
    kFt817 = 1,
    kFt857 = 2,
    kBoth = kFt817 | kFt857,
};

struct OpInfo {
    Op op;
    std::uint8_t opcode;
    std::string_view name;
    // Bytes the radio sends back to a read command; 0 for a set command.
    std::size_t answer_bytes;
    // A set command the radio answers with one 00 byte.
    bool acknowledged;
    std::uint8_t models;
};

inline constexpr std::array<OpInfo, 25> kChart{{
    {Op::LockOn, 0x00, "lock", 0, true, kBoth},
    {Op::LockOff, 0x80, "unlock", 0, true, kBoth},
    {Op::PttOn, 0x08, "PTT on", 0, true, kBoth},
    {Op::PttOff, 0x88, "PTT off", 0, true, kBoth},
    {Op::SetFrequency, 0x01, "set frequency", 0, true, kBoth},
    {Op::SetMode, 0x07, "set mode", 0, true, kBoth},
    {Op::ClarifierOn, 0x05, "clarifier on", 0, true, kBoth},
    {Op::ClarifierOff, 0x85, "clarifier off", 0, true, kBoth},
    {Op::ClarifierFrequency, 0xF5, "clarifier frequency", 0, true, kBoth},
    {Op::ToggleVfo, 0x81, "VFO A/B", 0, true, kBoth},
    {Op::SplitOn, 0x02, "split on", 0, true, kBoth},
    {Op::SplitOff, 0x82, "split off", 0, true, kBoth},
    {Op::RepeaterShift, 0x09, "repeater shift", 0, true, kBoth},
    {Op::RepeaterOffset, 0xF9, "repeater offset", 0, true, kBoth},
    {Op::ToneMode, 0x0A, "CTCSS/DCS mode", 0, true, kBoth},
    {Op::CtcssTone, 0x0B, "CTCSS tone", 0, true, kBoth},
    {Op::DcsCode, 0x0C, "DCS code", 0, true, kBoth},
    {Op::ReadRxStatus, 0xE7, "read receiver status", 1, false, kBoth},
    {Op::ReadTxStatus, 0xF7, "read transmitter status", 1, false, kBoth},
    {Op::ReadFrequencyMode, 0x03, "read frequency and mode", 5, false, kBoth},
    // Power on is taken while the radio sleeps and starts it; nothing comes back.
    {Op::PowerOn, 0x0F, "power on", 0, false, kBoth},
    {Op::PowerOff, 0x8F, "power off", 0, true, kBoth},
    // P1 P2: the address, high byte first; the answer is the byte there and the one after it.
    {Op::ReadEeprom, 0xBB, "read EEPROM", 2, false, kBoth},
    // P1 P2: the address; P3 and P4: the bytes for it and the one after it.
    {Op::WriteEeprom, 0xBC, "write EEPROM", 0, true, kFt817},
    // Two bytes while transmitting, one meter in each nibble: power (high) and ALC (low), then
    // SWR (high) and modulation (low). So read by flrig (1.4.7 and 2.0, FT817.cxx) and Hamlib 4.6
    // (ft817.c, changed after a test on a real radio), whose reading of power, ALC and SWR agree;
    // Hamlib 4.5 read SWR from the first byte's low nibble and ALC from the second's.
    // In receive the radio sends a single byte (kTxMetersIdleBytes).
    {Op::ReadTxMeters, 0xBD, "read transmit meters", 2, false, kFt817},
}};

inline constexpr std::size_t kTxMetersIdleBytes = 1;

// The acknowledgement of a set command: 00 when the radio took it, F0 when it refused it (a
// frequency outside its bands, a mode it cannot be set to, PTT on while already transmitting).
// Hamlib's ft817_read_ack() reads any other byte than 00 as "rejected".
inline constexpr std::uint8_t kAckTaken = 0x00;
inline constexpr std::uint8_t kAckRefused = 0xF0;

// The row of an op: the chart is in the enum's order, so this is an index.
constexpr const OpInfo& op_info(Op op) { return kChart[static_cast<std::size_t>(op)]; }

// The row of an opcode; none for an opcode neither radio knows.
const OpInfo* find_opcode(std::uint8_t opcode);

// What a radio sends to wake itself before power on: five FF bytes, which it otherwise ignores.
inline constexpr std::uint8_t kWakeUpByte = 0xFF;

// --- Modes -------------------------------------------------------------------------------------

// The mode byte: P1 of set mode, and the fifth byte of the answer to read frequency and mode.
// Bit 7 marks the narrow filter (FM-N 88, CW-N 82).
inline constexpr std::uint8_t kNarrowBit = 0x80;

struct ModeInfo {
    std::uint8_t code;
    std::string_view name;
    // Whether set mode takes it. Wide FM is never set: the radio uses it by itself in the
    // broadcast band and reports it there.
    bool settable;
};

inline constexpr std::array<ModeInfo, 13> kModes{{
    {0x00, "LSB", true},
    {0x01, "USB", true},
    {0x02, "CW", true},
    {0x03, "CW-R", true},
    {0x04, "AM", true},
    {0x06, "WFM", false},
    {0x08, "FM", true},
    {0x0A, "DIG", true},
    {0x0C, "PKT", true},
    {0x82, "CW-N", true},
    {0x83, "CW-RN", true},
    {0x84, "AM-N", true},
    {0x88, "FM-N", true},
}};

inline constexpr std::uint8_t kModeWfm = 0x06;

// The row of a mode byte; none for a byte that is no mode.
const ModeInfo* find_mode(std::uint8_t code);

// --- Bands -------------------------------------------------------------------------------------

// Where the radios tune, in 10 Hz steps, both ends included (Hamlib's receive ranges for both
// models). Between the bands the radio refuses a frequency.
struct Band {
    std::uint32_t low_steps_10hz;
    std::uint32_t high_steps_10hz;
    std::string_view name;
};

inline constexpr std::array<Band, 4> kBands{{
    {10'000, 5'600'000, "0.1-56 MHz"},
    {7'600'000, 10'800'000, "76-108 MHz"},
    {11'800'000, 16'400'000, "118-164 MHz"},
    {42'000'000, 47'000'000, "420-470 MHz"},
}};

// The broadcast band, where the radio receives wide FM only.
inline constexpr const Band& kBroadcastBand = kBands[1];

// The band a frequency lies in; none outside them all.
const Band* find_band(std::uint32_t steps_10hz);

// "0.1-56 MHz, 76-108 MHz, 118-164 MHz, 420-470 MHz", for messages.
std::string_view band_list();

// --- Timing ------------------------------------------------------------------------------------

// The line's framing (8N2, no handshake) and the write time-out: cat/line_settings.h.

// The radio takes a frame's bytes up to this far apart; a later byte starts a new frame.
inline constexpr std::chrono::milliseconds kMaxByteGap{200};
// Frames closer together than this (start to start) the radio may drop, unless it has answered
// the one before: its answer or acknowledgement says it is ready for the next.
inline constexpr std::chrono::milliseconds kMinFrameSpacing{90};
// The panel's own spacing of its frames, start to start: kMinFrameSpacing and a margin, since a
// frame's way to the radio delays it unevenly (the system's scheduling, a USB adapter's 1 ms
// frames). Frames written exactly 90 ms apart were read up to 8 ms closer at the other end of a
// pseudo-terminal on a loaded machine; 10 ms more kept every one of them at 90 ms or more.
inline constexpr std::chrono::milliseconds kPanelFrameSpacing =
    kMinFrameSpacing + std::chrono::milliseconds(10);

// After a set-frequency frame the radio retunes before it takes the next frame, longer after a
// far band change: flrig waits 200 ms after one on the FT-857 (FT857D.cxx, set_vfoA) and 150 ms
// on the FT-817 (FT817.cxx), and an FT-857 that was sent a mode change 100 ms after a band
// change from HF to 2 m ignored it until the gap was 200 ms. The longer of the two programs'
// waits holds for both models, with the same margin as kPanelFrameSpacing.
inline constexpr std::chrono::milliseconds kMinSpacingAfterSetFrequency{190};
inline constexpr std::chrono::milliseconds kPanelSpacingAfterSetFrequency =
    kMinSpacingAfterSetFrequency + std::chrono::milliseconds(10);

// How far apart, start to start, the frame after one with `opcode` must come for the radio to
// take it (the virtual radio warns below this), and how far apart the panel sends it.
constexpr std::chrono::milliseconds min_spacing_after(std::uint8_t opcode) {
    return opcode == op_info(Op::SetFrequency).opcode ? kMinSpacingAfterSetFrequency
                                                      : kMinFrameSpacing;
}
constexpr std::chrono::milliseconds panel_spacing_after(std::uint8_t opcode) {
    return opcode == op_info(Op::SetFrequency).opcode ? kPanelSpacingAfterSetFrequency
                                                      : kPanelFrameSpacing;
}
static_assert(panel_spacing_after(0x01) == std::chrono::milliseconds(200));
static_assert(panel_spacing_after(0x07) == std::chrono::milliseconds(100));

}  // namespace cat
