// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig_state.h"

#include <algorithm>
#include <cstdio>

#include "cat/bcd.h"
#include "cat/radio.h"

namespace virtualrig {
namespace {

// EEPROM bytes that CAT programs read, and which bits of them our state fills in. The addresses
// are those Hamlib (rigs/yaesu/ft857.c, ft817.c) and flrig (FT857D.cxx) read.
struct EepromMap {
    std::uint16_t vfo;    // bit 0: VFO B in use
    std::uint16_t dig;    // bits 7-5: the digital mode DIG stands for
    std::uint16_t split;  // bit 7: split on
};
// The values stand in field order: vfo, dig, split.
constexpr EepromMap kFt857Eeprom{0x0068, 0x0078, 0x008D};
constexpr EepromMap kFt817Eeprom{0x0055, 0x0065, 0x007A};

constexpr std::uint8_t kVfoBit = 0x01;
constexpr std::uint8_t kSplitEepromBit = 0x80;
// Puts the digital mode into bits 7-5: 5 becomes A0, 4 becomes 80.
constexpr int kDigShift = 5;

// The digital mode USER-U in each radio's numbering (the FT-857 has RTTY-L and RTTY-U where the
// FT-817 has one RTTY).
constexpr std::uint8_t kUserUsb857 = 5;
constexpr std::uint8_t kUserUsb817 = 4;

// Receiver status: bit 7 set is squelch closed (no signal); the S-meter is bits 3-0.
constexpr std::uint8_t kRxSquelchClosed = 0x80;
// Transmitter status: in receive the radio answers all bits set; while it transmits, bit 7
// (PTT) is clear, bit 5 is set when split is on (as Hamlib's ft857.c/ft817.c and flrig's
// FT857D.cxx/FT817.cxx read it) and bits 3-0 carry the power meter.
constexpr std::uint8_t kTxStatusReceiving = 0xFF;
constexpr std::uint8_t kTxStatusSplitOn = 0x20;
// The transmit meters' answer in receive.
constexpr std::uint8_t kTxMetersIdle = 0x00;

const EepromMap& eepromMap(Model model) {
    return model == Model::Ft817 ? kFt817Eeprom : kFt857Eeprom;
}

// A code without a name is shown in hex, so reports can still tell such modes apart.
std::string modeText(std::uint8_t code) {
    if (const auto name = cat::mode_name(code)) return std::string(*name);
    char buf[16];
    std::snprintf(buf, sizeof buf, "mode %02X", code);
    return buf;
}

std::string hexByte(std::uint8_t b) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

std::string hexAddress(std::uint16_t address) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", address);
    return buf;
}

const char* onOff(bool on) { return on ? "on" : "off"; }

// The high byte comes first: frame bytes 00 68 give address 0068.
std::uint16_t addressOf(const cat::Frame& frame) {
    return static_cast<std::uint16_t>((frame[0] << 8) | frame[1]);
}

// All the bytes must match, the opcode byte included, so callers test for this before they look at
// the opcode.
bool isWakeUp(const cat::Frame& frame) {
    return std::all_of(frame.begin(), frame.end(),
                       [](std::uint8_t b) { return b == cat::kWakeUpByte; });
}

}  // namespace

std::string format_mhz(std::uint32_t steps_10hz) {
    char buf[32];
    // The remainder is padded to five digits to keep its place value: 700100 steps are 7 and 100,
    // written 7.00100; unpadded they would read 7.100. 14572500 steps give 145.72500, which the
    // loop below trims to 145.725.
    std::snprintf(buf, sizeof buf, "%u.%05u", static_cast<unsigned>(steps_10hz / 100'000),
                  static_cast<unsigned>(steps_10hz % 100'000));
    std::string text = buf;
    // Trailing zeros say nothing, but three decimals (kHz) read best.
    while (text.size() - text.find('.') > 4 && text.back() == '0') text.pop_back();
    return text;
}

std::string format_bytes(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (i != 0) text += ' ';
        text += hexByte(data[i]);
    }
    return text;
}

// DIG starts as USER-U, whose number depends on the model; writeEeprom() can change it later.
RigState::RigState(Model model, const Meters& meters)
    : model_(model),
      meters_(meters),
      dig_submode_(model == Model::Ft817 ? kUserUsb817 : kUserUsb857) {}

std::uint8_t RigState::models() const { return model_ == Model::Ft817 ? cat::kFt817 : cat::kFt857; }

// Starts from the stored byte, or 00 for an address not written yet, and lays the live state over
// the bits that mirror it. With VFO B in use, a stored 40 at the VFO address reads as 41. Programs
// thus see changes made by commands without those commands having to touch eeprom_.
std::uint8_t RigState::eepromByte(std::uint16_t address) const {
    const auto stored = eeprom_.find(address);
    std::uint8_t byte = stored == eeprom_.end() ? 0x00 : stored->second;
    const EepromMap& map = eepromMap(model_);
    if (address == map.vfo)
        byte = static_cast<std::uint8_t>((byte & ~kVfoBit) | (b_in_use_ ? kVfoBit : 0));
    if (address == map.split)
        byte =
            static_cast<std::uint8_t>((byte & ~kSplitEepromBit) | (split_ ? kSplitEepromBit : 0));
    // The low five bits stay as stored; with 1F stored and digital mode 5 the byte reads BF.
    if (address == map.dig)
        byte = static_cast<std::uint8_t>((byte & 0x1F) | (dig_submode_ << kDigShift));
    return byte;
}

// Only the digital mode follows a write: A0 at its address sets mode 5. VFO and split bits are
// stored but covered again by eepromByte(), so writing them switches neither.
void RigState::writeEeprom(std::uint16_t address, std::uint8_t value) {
    eeprom_[address] = value;
    if (address == eepromMap(model_).dig)
        dig_submode_ = static_cast<std::uint8_t>(value >> kDigShift);
}

// Inside the broadcast band, both edges included, the radio reports wide FM. vfo.mode itself is
// left alone, so the mode that was set shows again once the VFO is tuned elsewhere.
std::uint8_t RigState::modeOnAir(const Vfo& vfo) const {
    const cat::Band& broadcast = cat::kBroadcastBand;
    if (vfo.steps_10hz >= broadcast.low_steps_10hz && vfo.steps_10hz <= broadcast.high_steps_10hz)
        return cat::kModeWfm;
    return vfo.mode;
}

RigState::Outcome RigState::apply(const cat::Frame& frame) {
    return powered_on_ ? applyOn(frame) : applyWhileOff(frame);
}

// Only the power on opcode changes anything here. The outcomes carry no answer and are not marked
// as set commands, so the session sends nothing back.
RigState::Outcome RigState::applyWhileOff(const cat::Frame& frame) {
    // Waking does not switch the radio on; a separate power on frame has to follow.
    if (isWakeUp(frame)) return {.meaning = "wake-up bytes: the radio wakes, waiting for power on"};
    if (frame[cat::kOpcodeIndex] == cat::op_info(cat::Op::PowerOn).opcode) {
        powered_on_ = true;
        return {.meaning = "power on: the radio starts"};
    }
    return {.meaning = "the radio is switched off: ignored"};
}

RigState::Outcome RigState::applyOn(const cat::Frame& frame) {
    using Kind = cat::RadioReading::Kind;
    // Tested before decoding, because the last wake-up byte would otherwise be taken for an
    // opcode.
    if (isWakeUp(frame)) return {.meaning = "wake-up bytes: the radio is on and ignores them"};
    const cat::RadioReading reading = cat::read_as_radio(frame, models());
    switch (reading.kind) {
        case Kind::PanelCommand:
            return applyPanelCommand(*reading.command, frame);
        case Kind::RadioOnlyMode:
            // The first byte is the mode code. It is stored as sent, and only for the VFO in use.
            inUse().mode = frame[0];
            return {.meaning = "mode " + modeText(frame[0]), .set_command = true};
        case Kind::UnknownMode:
            // The mode stays as it was. Marked both as a set command and as refused, the frame is
            // acknowledged with kAckRefused.
            return {.meaning = "set mode with mode code " + hexByte(frame[0]) +
                               ", which the radio cannot be set to: refused",
                    .set_command = true,
                    .refused = true};
        case Kind::OtherCommand:
            return applyOther(*reading.op, frame);
        case Kind::UnknownOpcode:
            break;
    }
    // Neither an answer nor a set command, so the sender gets no byte back.
    return {.meaning =
                "unknown opcode " + hexByte(frame[cat::kOpcodeIndex]) + ": the radio ignores it"};
}

// The VFO changes only after the digits and the band have both passed; a refusal leaves the old
// frequency in place.
RigState::Outcome RigState::setFrequency(const cat::Frame& frame) {
    const std::string name(cat::info(cat::Command::SetFrequency).name);
    // Eight digits from four bytes, counted in 10 Hz steps: 14 57 25 00 is 14572500 steps, or
    // 145.725 MHz.
    const auto steps = cat::from_bcd_be(frame.data(), 8);
    if (!steps) {
        return {.meaning = name + " with digits that are not BCD (" +
                           format_bytes(frame.data(), 4) + "): refused",
                .set_command = true,
                .refused = true};
    }
    // Well-formed digits outside the bands also give a warning, which names the frequency the
    // radio stays on.
    if (cat::find_band(*steps) == nullptr) {
        return {.meaning = name + " " + format_mhz(*steps) + " MHz: refused, not tuned",
                .set_command = true,
                .refused = true,
                .warnings = {format_mhz(*steps) + " MHz is outside the radio's bands (" +
                             std::string(cat::band_list()) + "): it stays on " +
                             format_mhz(inUse().steps_10hz) + " MHz"}};
    }
    inUse().steps_10hz = *steps;
    return {.meaning = name + " " + format_mhz(*steps) + " MHz", .set_command = true};
}

// Each command changes one piece of state and is then acknowledged in the same way; setFrequency()
// returns its own outcome because it can refuse. The lock is kept for the reports only: neither
// tuning nor a mode change looks at it.
RigState::Outcome RigState::applyPanelCommand(cat::Command command, const cat::Frame& frame) {
    const std::string name(cat::info(command).name);
    switch (command) {
        case cat::Command::SetFrequency:
            return setFrequency(frame);
        case cat::Command::ModeLsb:
        case cat::Command::ModeUsb:
        case cat::Command::ModeCw:
        case cat::Command::ModeFm:
        case cat::Command::ModeDig:
            // The code comes from the command's own frame in the table, so the five mode commands
            // can share this branch.
            inUse().mode = cat::info(command).frame[0];
            break;
        case cat::Command::Lock:
            locked_ = true;
            break;
        case cat::Command::Unlock:
            locked_ = false;
            break;
        case cat::Command::ToggleVfo:
            // Only the choice flips; both VFOs keep their frequency and mode, and later set
            // commands go to the other one.
            b_in_use_ = !b_in_use_;
            break;
        case cat::Command::SplitOn:
            split_ = true;
            break;
        case cat::Command::SplitOff:
            split_ = false;
            break;
    }
    return {.meaning = name, .set_command = true};
}

// Commands with answer bytes are reads: they return early and change nothing. The others go
// through the switch, where the ones not modelled end in the default.
RigState::Outcome RigState::applyOther(const cat::OpInfo& op, const cat::Frame& frame) {
    const std::string name(op.name);
    if (op.answer_bytes > 0) {
        // The answer is built first because the report line quotes its bytes.
        Outcome out{.meaning = name, .answer = readAnswer(op.op, frame)};
        out.meaning += ": answered " + format_bytes(out.answer.data(), out.answer.size()) + " (" +
                       answerText(op.op, frame) + ")";
        return out;
    }
    switch (op.op) {
        case cat::Op::PttOn:
        case cat::Op::PttOff: {
            const bool on = op.op == cat::Op::PttOn;
            // As Hamlib's ft857.c notes, the radio refuses PTT it already has.
            if (on == ptt_)
                return {.meaning = name + ": " +
                                   (on ? "already transmitting" : "already receiving") +
                                   ", refused",
                        .set_command = true,
                        .refused = true};
            ptt_ = on;
            return {.meaning = name + (ptt_ ? " (nothing goes on the air here)" : ""),
                    .set_command = true};
        }
        case cat::Op::PowerOff:
            powered_on_ = false;
            // Transmitting ends with the power. Were ptt_ left on, the radio would come back
            // transmitting and refuse the next PTT on.
            ptt_ = false;
            return {.meaning = name + ": the radio switches off and now takes only power on",
                    .set_command = true};
        case cat::Op::PowerOn:
            // Not marked as a set command, so no acknowledgement goes out.
            return {.meaning = name + ": the radio is on already"};
        case cat::Op::WriteEeprom: {
            const std::uint16_t address = addressOf(frame);
            writeEeprom(address, frame[2]);
            // One frame writes two bytes, to the address and the one after it; the cast wraps FFFF
            // round to 0000.
            writeEeprom(static_cast<std::uint16_t>(address + 1), frame[3]);
            return {.meaning =
                        name + " " + hexAddress(address) + ": " + format_bytes(frame.data() + 2, 2),
                    .set_command = true};
        }
        default:
            // The fields are meaning, answer, set_command, refused and warnings. With
            // op.acknowledged as set_command, the command table decides whether the session
            // acknowledges.
            return {name + " (taken; not kept here)", {}, op.acknowledged, false, {}};
    }
}

// Builds the bytes sent back, while answerText() puts the same values into words for the report; a
// change to one needs the matching change in the other.
std::vector<std::uint8_t> RigState::readAnswer(cat::Op op, const cat::Frame& frame) const {
    switch (op) {
        case cat::Op::ReadFrequencyMode: {
            // A set frequency frame already holds the digits in the form the answer needs, so its
            // first four bytes are reused.
            const cat::Frame digits = cat::set_frequency_frame(inUse().steps_10hz);
            return {digits[0], digits[1], digits[2], digits[3], modeOnAir(inUse())};
        }
        case cat::Op::ReadRxStatus:
            // A reading of 0 counts as no signal and gives 80; a reading of 5 gives 05.
            return {static_cast<std::uint8_t>((meters_.s_meter == 0 ? kRxSquelchClosed : 0) |
                                              (meters_.s_meter & 0x0F))};
        case cat::Op::ReadTxStatus:
            if (!ptt_) return {kTxStatusReceiving};
            // Power 6 with split on gives 26. Bit 7 stays clear, which is what marks the radio as
            // transmitting.
            return {static_cast<std::uint8_t>((split_ ? kTxStatusSplitOn : 0) |
                                              (meters_.power & 0x0F))};
        case cat::Op::ReadEeprom: {
            const std::uint16_t address = addressOf(frame);
            // Two bytes in a row, with the same wrap after FFFF as in a write.
            return {eepromByte(address), eepromByte(static_cast<std::uint16_t>(address + 1))};
        }
        case cat::Op::ReadTxMeters:
            // Power and ALC in the first byte, SWR and modulation in the second (cat/chart.h).
            if (!ptt_) return std::vector<std::uint8_t>(cat::kTxMetersIdleBytes, kTxMetersIdle);
            // Each byte holds two readings, the first in the high half: power 6 and ALC 2 give 62,
            // SWR 1 and modulation 4 give 14.
            return {static_cast<std::uint8_t>((meters_.power << 4) | (meters_.alc & 0x0F)),
                    static_cast<std::uint8_t>((meters_.swr << 4) | (meters_.mod & 0x0F))};
        default:
            return {};
    }
}

// Reads the state without changing it, as readAnswer() does, so both describe the same moment of
// the same command.
std::string RigState::answerText(cat::Op op, const cat::Frame& frame) const {
    switch (op) {
        case cat::Op::ReadFrequencyMode:
            return format_mhz(inUse().steps_10hz) + " MHz " + modeText(modeOnAir(inUse()));
        case cat::Op::ReadRxStatus:
            return meters_.s_meter == 0 ? "squelch closed, S0"
                                        : "S-meter " + std::to_string(meters_.s_meter);
        case cat::Op::ReadTxStatus:
            return ptt_ ? std::string("transmitting, split ") + onOff(split_) + ", power " +
                              std::to_string(meters_.power)
                        : "receiving";
        case cat::Op::ReadEeprom:
            return "EEPROM " + hexAddress(addressOf(frame));
        case cat::Op::ReadTxMeters:
            return ptt_ ? "power " + std::to_string(meters_.power) + ", ALC " +
                              std::to_string(meters_.alc) + ", SWR " + std::to_string(meters_.swr) +
                              ", modulation " + std::to_string(meters_.mod)
                        : "receiving: no meters";
        default:
            return {};
    }
}

std::string RigState::describe() const {
    // Uses modeOnAir(), so a VFO in the broadcast band shows the mode the radio would report and
    // not the one stored.
    auto vfo = [this](const char* name, const Vfo& v, bool in_use) {
        return std::string("VFO ") + name + (in_use ? " (in use) " : " ") +
               format_mhz(v.steps_10hz) + " MHz " + modeText(modeOnAir(v));
    };
    // While the radio is off the VFOs and switches are left out, though their values are kept for
    // the next power on.
    if (!powered_on_) return "switched off";
    std::string text = vfo("A", a_, !b_in_use_) + ", " + vfo("B", b_, b_in_use_) + ", lock " +
                       onOff(locked_) + ", split " + onOff(split_);
    if (ptt_) text += ", transmitting";
    return text;
}

// One line for a program to read. Unlike describe() it gives every key even when the radio is off,
// with power=off at the end. Steps are multiplied by 10 to give Hz: 14572500 becomes 145725000.
std::string RigState::keyValues() const {
    char buf[240];
    // The strings from modeText() are temporaries that live until this statement ends, so their
    // c_str() pointers hold throughout the call. The size argument cuts a text that is too long
    // instead of writing past buf.
    std::snprintf(buf, sizeof buf,
                  "vfo=%s a_hz=%llu a_mode=%s b_hz=%llu b_mode=%s lock=%s split=%s ptt=%s "
                  "power=%s",
                  b_in_use_ ? "B" : "A", static_cast<unsigned long long>(a_.steps_10hz) * 10,
                  modeText(modeOnAir(a_)).c_str(),
                  static_cast<unsigned long long>(b_.steps_10hz) * 10,
                  modeText(modeOnAir(b_)).c_str(), onOff(locked_), onOff(split_), onOff(ptt_),
                  onOff(powered_on_));
    return buf;
}

}  // namespace virtualrig
