#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cat/commands.h"

namespace virtualrig {

// What the radio keeps: frequency and mode of both VFOs, which one is in use, lock, split and
// whether it transmits. Changed only by apply(), one frame at a time, as the radio would.
//
// Lock: the radio's CAT chart gives lock and unlock but does not say that a locked radio refuses
// CAT commands (the lock is that of the dial and the front panel's keys), so the lock is kept and
// shown, and every command is still obeyed. The radio's starting state is 14.250 MHz USB on
// VFO A (in use) and 7.050 MHz LSB on VFO B, unlocked, split off, receiving.
class RigState {
public:
    struct Vfo {
        std::uint32_t steps_10hz;
        std::uint8_t mode;
    };

    // What one frame did.
    struct Outcome {
        std::string meaning;               // "set frequency 145.725 MHz", "unknown opcode 42 ..."
        std::vector<std::uint8_t> answer;  // what a read command sends back; empty otherwise
        bool set_command = false;          // a set command the radio knows: it answers with 00
    };

    Outcome apply(const cat::Frame& frame);

    // The state in words, for a person: "VFO A (in use) 14.250 MHz USB, VFO B ...".
    std::string describe() const;
    // The same as key=value pairs with exact numbers, for programs reading the output.
    std::string keyValues() const;

    const Vfo& vfoA() const { return a_; }
    const Vfo& vfoB() const { return b_; }
    bool vfoBInUse() const { return b_in_use_; }
    bool locked() const { return locked_; }
    bool split() const { return split_; }
    bool transmitting() const { return ptt_; }

private:
    Vfo& inUse() { return b_in_use_ ? b_ : a_; }
    const Vfo& inUse() const { return b_in_use_ ? b_ : a_; }
    Outcome applyPanelCommand(cat::Command command, const cat::Frame& frame);
    std::vector<std::uint8_t> readAnswer(std::uint8_t opcode) const;
    std::string answerText(std::uint8_t opcode) const;

    Vfo a_{1'425'000, cat::kModeUsb};  // 14.250 MHz USB
    Vfo b_{705'000, cat::kModeLsb};    // 7.050 MHz LSB
    bool b_in_use_ = false;
    bool locked_ = false;
    bool split_ = false;
    bool ptt_ = false;
};

// A count of 10 Hz steps in MHz with at least three decimals: 14572500 -> "145.725".
std::string format_mhz(std::uint32_t steps_10hz);

// The frame's bytes in hexadecimal, separated by spaces: "14 57 25 00 01".
std::string format_bytes(const std::uint8_t* data, std::size_t size);

}  // namespace virtualrig
