#include "rig_state.h"

#include <cstdio>

#include "cat/from_bcd.h"
#include "cat/radio.h"

namespace virtualrig {
namespace {

// Receiver status: bit 7 set is squelch closed (no signal), S-meter (bits 3-0) at 0.
constexpr std::uint8_t kRxStatusNoSignal = 0x80;
// Transmitter status: in receive the radio answers all bits set; while it transmits, bit 7
// (PTT) is clear and bit 5 is clear when split is on. Power meter (bits 3-0) at 0.
constexpr std::uint8_t kTxStatusReceiving = 0xFF;
constexpr std::uint8_t kTxStatusSplitOff = 0x20;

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

const char* onOff(bool on) { return on ? "on" : "off"; }

}  // namespace

std::string format_mhz(std::uint32_t steps_10hz) {
    char buf[32];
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

RigState::Outcome RigState::apply(const cat::Frame& frame) {
    using Kind = cat::RadioReading::Kind;
    const cat::RadioReading reading = cat::read_as_radio(frame);
    switch (reading.kind) {
        case Kind::PanelCommand:
            return applyPanelCommand(*reading.command, frame);
        case Kind::RadioOnlyMode:
            inUse().mode = frame[0];
            return {"mode " + modeText(frame[0]), {}, true};
        case Kind::UnknownMode:
            return {"set mode with mode code " + hexByte(frame[0]) +
                        ", which the radio does not know: ignored",
                    {},
                    false};
        case Kind::OtherCommand: {
            const cat::RadioOpInfo& op = *reading.other;
            if (op.answer_bytes > 0) {
                Outcome out{std::string(op.name), readAnswer(op.opcode), false};
                out.meaning += ": answered " + format_bytes(out.answer.data(), out.answer.size()) +
                               " (" + answerText(op.opcode) + ")";
                return out;
            }
            if (op.op == cat::RadioOp::PttOn || op.op == cat::RadioOp::PttOff) {
                ptt_ = op.op == cat::RadioOp::PttOn;
                return {std::string(op.name) + (ptt_ ? " (nothing goes on the air here)" : ""),
                        {},
                        true};
            }
            return {std::string(op.name) + " (taken; not kept here)", {}, true};
        }
        case Kind::UnknownOpcode:
            break;
    }
    return {"unknown opcode " + hexByte(frame[cat::kOpcodeIndex]) + ": the radio ignores it",
            {},
            false};
}

RigState::Outcome RigState::applyPanelCommand(cat::Command command, const cat::Frame& frame) {
    const std::string name(cat::info(command).name);
    switch (command) {
        case cat::Command::SetFrequency: {
            const auto steps = cat::from_bcd_be(frame.data(), 4);
            if (!steps) {
                return {name + " with digits that are not BCD (" + format_bytes(frame.data(), 4) +
                            "): ignored",
                        {},
                        false};
            }
            inUse().steps_10hz = *steps;
            return {name + " " + format_mhz(*steps) + " MHz", {}, true};
        }
        case cat::Command::ModeLsb:
        case cat::Command::ModeUsb:
        case cat::Command::ModeCw:
        case cat::Command::ModeFm:
        case cat::Command::ModeDig:
            inUse().mode = cat::info(command).frame[0];
            break;
        case cat::Command::Lock:
            locked_ = true;
            break;
        case cat::Command::Unlock:
            locked_ = false;
            break;
        case cat::Command::ToggleVfo:
            b_in_use_ = !b_in_use_;
            break;
        case cat::Command::SplitOn:
            split_ = true;
            break;
        case cat::Command::SplitOff:
            split_ = false;
            break;
    }
    return {name, {}, true};
}

std::vector<std::uint8_t> RigState::readAnswer(std::uint8_t opcode) const {
    switch (opcode) {
        case cat::kOpReadFrequencyMode: {
            const cat::Frame digits = cat::set_frequency_frame(inUse().steps_10hz);
            return {digits[0], digits[1], digits[2], digits[3], inUse().mode};
        }
        case cat::kOpReadRxStatus:
            return {kRxStatusNoSignal};
        case cat::kOpReadTxStatus:
            if (!ptt_) return {kTxStatusReceiving};
            return {static_cast<std::uint8_t>(split_ ? 0x00 : kTxStatusSplitOff)};
        default:
            return {};
    }
}

std::string RigState::answerText(std::uint8_t opcode) const {
    switch (opcode) {
        case cat::kOpReadFrequencyMode:
            return format_mhz(inUse().steps_10hz) + " MHz " + modeText(inUse().mode);
        case cat::kOpReadRxStatus:
            return "squelch closed, S0";
        default:
            return ptt_ ? std::string("transmitting, split ") + onOff(split_) : "receiving";
    }
}

std::string RigState::describe() const {
    auto vfo = [](const char* name, const Vfo& v, bool in_use) {
        return std::string("VFO ") + name + (in_use ? " (in use) " : " ") +
               format_mhz(v.steps_10hz) + " MHz " + modeText(v.mode);
    };
    std::string text = vfo("A", a_, !b_in_use_) + ", " + vfo("B", b_, b_in_use_) + ", lock " +
                       onOff(locked_) + ", split " + onOff(split_);
    if (ptt_) text += ", transmitting";
    return text;
}

std::string RigState::keyValues() const {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "vfo=%s a_hz=%llu a_mode=%s b_hz=%llu b_mode=%s lock=%s split=%s ptt=%s",
                  b_in_use_ ? "B" : "A", static_cast<unsigned long long>(a_.steps_10hz) * 10,
                  modeText(a_.mode).c_str(), static_cast<unsigned long long>(b_.steps_10hz) * 10,
                  modeText(b_.mode).c_str(), onOff(locked_), onOff(split_), onOff(ptt_));
    return buf;
}

}  // namespace virtualrig
