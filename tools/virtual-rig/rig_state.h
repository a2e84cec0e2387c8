// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cat/chart.h"
#include "cat/commands.h"

namespace virtualrig {

enum class Model { Ft817, Ft857 };

// The meter readings the radio reports, each one nibble (0 to 15) as it goes on the line: the
// S-meter in the receiver status (0 S0 .. 9 S9, 10 to 15 S9+10 dB .. S9+60 dB), and while
// transmitting the power, SWR, ALC and modulation bars. The defaults are a quiet band with a
// signal at S5 and a transmitter working into a good antenna.
struct Meters {
    std::uint8_t s_meter = 5;
    std::uint8_t power = 6;
    std::uint8_t swr = 1;
    std::uint8_t alc = 2;
    std::uint8_t mod = 4;
};

// What the radio keeps: frequency and mode of both VFOs, which one is in use, lock, split,
// whether it transmits, whether it is switched on, its meters, and the EEPROM bytes that CAT
// programs read. Changed only by apply(), one frame at a time, as the radio would.
//
// Lock: the radio's CAT chart gives lock and unlock but does not say that a locked radio refuses
// CAT commands (the lock is that of the dial and the front panel's keys), so the lock is kept and
// shown, and every command is still obeyed. The radio's starting state is 14.250 MHz USB on
// VFO A (in use) and 7.050 MHz LSB on VFO B, unlocked, split off, receiving, switched on.
class RigState {
public:
    struct Vfo {
        std::uint32_t steps_10hz;
        std::uint8_t mode;  // the mode byte, narrow bit included
    };

    // What one frame did; built with designated initialisers, what is not named is empty or false.
    struct Outcome {
        std::string meaning{};               // "set frequency 145.725 MHz", "unknown opcode 42 ..."
        std::vector<std::uint8_t> answer{};  // what a read command sends back; empty otherwise
        bool set_command = false;            // a set command the radio knows: it acknowledges it
        bool refused = false;                // ... with F0 instead of 00: it did not take it
        std::vector<std::string> warnings{};  // where a real radio would not do what was asked
    };

    explicit RigState(Model model = Model::Ft857, const Meters& meters = {});

    Outcome apply(const cat::Frame& frame);

    // The state in words, for a person: "VFO A (in use) 14.250 MHz USB, VFO B ...".
    std::string describe() const;
    // The same as key=value pairs with exact numbers, for programs reading the output.
    std::string keyValues() const;

    Model model() const { return model_; }
    const Vfo& vfoA() const { return a_; }
    const Vfo& vfoB() const { return b_; }
    bool vfoBInUse() const { return b_in_use_; }
    bool locked() const { return locked_; }
    bool split() const { return split_; }
    bool transmitting() const { return ptt_; }
    bool poweredOn() const { return powered_on_; }
    const Meters& meters() const { return meters_; }
    void setMeters(const Meters& meters) { meters_ = meters; }

    // The EEPROM byte at `address` as the radio would hold it now.
    std::uint8_t eepromByte(std::uint16_t address) const;

private:
    Vfo& inUse() { return b_in_use_ ? b_ : a_; }
    const Vfo& inUse() const { return b_in_use_ ? b_ : a_; }
    std::uint8_t models() const;
    Outcome applyOn(const cat::Frame& frame);
    Outcome applyWhileOff(const cat::Frame& frame);
    Outcome applyPanelCommand(cat::Command command, const cat::Frame& frame);
    Outcome applyOther(const cat::OpInfo& op, const cat::Frame& frame);
    Outcome setFrequency(const cat::Frame& frame);
    std::vector<std::uint8_t> readAnswer(cat::Op op, const cat::Frame& frame) const;
    std::string answerText(cat::Op op, const cat::Frame& frame) const;
    void writeEeprom(std::uint16_t address, std::uint8_t value);
    std::uint8_t modeOnAir(const Vfo& vfo) const;

    Model model_;
    Meters meters_;
    Vfo a_{1'425'000, cat::kModeUsb};  // 14.250 MHz USB
    Vfo b_{705'000, cat::kModeLsb};    // 7.050 MHz LSB
    bool b_in_use_ = false;
    bool locked_ = false;
    bool split_ = false;
    bool ptt_ = false;
    bool powered_on_ = true;
    // The digital mode the DIG setting stands for, in the radio's menu numbering (bits 7-5 of its
    // EEPROM byte): USER-U on both, which the programs read as packet on upper sideband.
    std::uint8_t dig_submode_;
    // Bytes written with write EEPROM where no state of ours lives; all others read 00.
    std::map<std::uint16_t, std::uint8_t> eeprom_;
};

// A count of 10 Hz steps in MHz with at least three decimals: 14572500 -> "145.725".
std::string format_mhz(std::uint32_t steps_10hz);

// The frame's bytes in hexadecimal, separated by spaces: "14 57 25 00 01".
std::string format_bytes(const std::uint8_t* data, std::size_t size);

}  // namespace virtualrig
