// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the virtual radio answers, frame by frame, as Hamlib and flrig read it.
#include "rig_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig_options.h"

namespace virtualrig {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One exchange with the radio. A frame is four parameter bytes and then the opcode, so {0, 0, 0,
// 0, 0x03} is opcode 03 with nothing to pass. An empty `answer` expects silence: neither data nor
// an acknowledgement.
struct Step {
    cat::Frame frame;
    Bytes answer;      // the read's answer, or the acknowledgement (00 taken, F0 refused)
    const char* note;  // what the step shows
};

// Runs `steps` on a fresh radio and checks each answer, acknowledgements included.
void run(Model model, const std::vector<Step>& steps, RigState* state_out = nullptr) {
    // One state serves all the steps, so each sees what the earlier ones set; moving a step can
    // change what later reads answer.
    RigState state(model);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.note);
        const RigState::Outcome out = state.apply(step.frame);
        Bytes answer = out.answer;
        // The acknowledgement stands in for the answer of a set command that returns no data. A
        // frame that is neither answered nor a set command stays empty and matches {}.
        if (answer.empty() && out.set_command)
            answer = {out.refused ? cat::kAckRefused : cat::kAckTaken};
        EXPECT_EQ(answer, step.answer) << out.meaning;
    }
    // The caller's object is replaced whole, whatever it was built with.
    if (state_out) *state_out = state;
}

TEST(RigState, Ft857AnswersWhatHamlibAndFlrigRead) {
    RigState state;
    // Frequencies are BCD in units of 10 Hz: 01 42 50 00 is 1,425,000 units, or 14.250 MHz. An
    // EEPROM read answers the byte addressed and the one after it, so 008D comes second from 008C
    // and first from 008D. In the F7 answer 0x26, 0x20 is split and the low 6 is the power, which
    // leaves 0x06 once split is off.
    run(Model::Ft857,
        {
            {{0, 0, 0, 0, 0x03}, {0x01, 0x42, 0x50, 0x00, 0x01}, "14.250 MHz USB at start"},
            {{0x00, 0x68, 0, 0, 0xBB}, {0x00, 0x00}, "EEPROM 0068 bit 0: VFO A"},
            {{0x00, 0x78, 0, 0, 0xBB}, {0xA0, 0x00}, "EEPROM 0078 bits 7-5: DIG is USER-U (5)"},
            {{0x00, 0x8C, 0, 0, 0xBB}, {0x00, 0x00}, "EEPROM 008D (second byte): split off"},
            {{0, 0, 0, 0, 0x02}, {0x00}, "split on"},
            {{0x00, 0x8C, 0, 0, 0xBB}, {0x00, 0x80}, "Hamlib reads 008D as the second byte"},
            {{0x00, 0x8D, 0, 0, 0xBB}, {0x80, 0x00}, "flrig reads it as the first"},
            {{0, 0, 0, 0, 0xF7}, {0xFF}, "receiving: all bits set"},
            {{0, 0, 0, 0, 0x08}, {0x00}, "PTT on"},
            {{0, 0, 0, 0, 0xF7}, {0x26}, "transmitting (bit 7 clear), split on (bit 5), power 6"},
            {{0, 0, 0, 0, 0x82}, {0x00}, "split off"},
            {{0, 0, 0, 0, 0xF7}, {0x06}, "split off while transmitting: bit 5 clear"},
            {{0, 0, 0, 0, 0x08}, {0xF0}, "PTT on again: refused"},
            {{0, 0, 0, 0, 0x88}, {0x00}, "PTT off"},
            {{0, 0, 0, 0, 0x81}, {0x00}, "to VFO B"},
            {{0x00, 0x68, 0, 0, 0xBB}, {0x01, 0x00}, "EEPROM 0068 bit 0: VFO B"},
            {{0x88, 0, 0, 0, 0x07}, {0x00}, "FM-N"},
            {{0, 0, 0, 0, 0x03}, {0x00, 0x70, 0x50, 0x00, 0x88}, "narrow bit in the mode byte"},
            {{0x82, 0, 0, 0, 0x07}, {0x00}, "CW-N"},
            {{0x06, 0, 0, 0, 0x07}, {0xF0}, "WFM cannot be set"},
            {{0x08, 0x80, 0x00, 0x00, 0x01}, {0x00}, "88.000 MHz: the broadcast band"},
            {{0, 0, 0, 0, 0x03}, {0x08, 0x80, 0x00, 0x00, 0x06}, "wide FM there"},
            {{0, 0, 0, 0, 0xBD}, {}, "no transmit meters on the FT-857"},
            {{0, 0, 0, 0, 0xBC}, {}, "nor EEPROM writes"},
            {{0, 0, 0, 0, 0xE7}, {0x05}, "S5"},
        },
        &state);
    // The 0x81 step left VFO B in use, so the later tuning went there: 08 80 00 00 is 8,800,000
    // units.
    EXPECT_TRUE(state.vfoBInUse());
    EXPECT_EQ(state.vfoB().steps_10hz, 8'800'000u);
}

TEST(RigState, Ft817HasItsOwnAddressesAndTransmitMeters) {
    // DIG sits in the top three bits of 0065: 0x80 is binary 100, or 4, and the written 0x40 is
    // 010, or 2. Each transmit meter takes a nibble, so 0x62 is power 6 and ALC 2.
    run(Model::Ft817, {
                          {{0x00, 0x54, 0, 0, 0xBB}, {0x00, 0x00}, "EEPROM 0055: VFO A"},
                          {{0, 0, 0, 0, 0x81}, {0x00}, "to VFO B"},
                          {{0x00, 0x55, 0, 0, 0xBB}, {0x01, 0x00}, "EEPROM 0055 bit 0: VFO B"},
                          {{0x00, 0x65, 0, 0, 0xBB}, {0x80, 0x00}, "DIG is USER-U (4)"},
                          {{0x00, 0x65, 0x40, 0x00, 0xBC}, {0x00}, "Hamlib writes PSK-U (2)"},
                          {{0x00, 0x65, 0, 0, 0xBB}, {0x40, 0x00}, "and reads it back"},
                          {{0, 0, 0, 0, 0x02}, {0x00}, "split on"},
                          {{0x00, 0x7A, 0, 0, 0xBB}, {0x80, 0x00}, "EEPROM 007A bit 7: split"},
                          {{0, 0, 0, 0, 0xBD}, {0x00}, "receiving: one byte of meters"},
                          {{0, 0, 0, 0, 0x08}, {0x00}, "PTT on"},
                          {{0, 0, 0, 0, 0xBD}, {0x62, 0x14}, "power 6 ALC 2, SWR 1 mod 4"},
                          {{0, 0, 0, 0, 0xF7}, {0x26}, "split on while transmitting"},
                      });
}

TEST(RigState, FrequenciesOutsideTheBandsAreRefusedWithTheBandsNamed) {
    // The upper edge belongs to the band: 56 MHz tunes, and one 10 Hz unit more is refused.
    const struct {
        cat::Frame frame;
        bool tuned;
    } cases[] = {
        {{0x00, 0x01, 0x00, 0x00, 0x01}, true},   // 100 kHz: the lowest
        {{0x00, 0x00, 0x50, 0x00, 0x01}, false},  // 50 kHz
        {{0x05, 0x60, 0x00, 0x00, 0x01}, true},   // 56 MHz
        {{0x05, 0x60, 0x00, 0x01, 0x01}, false},  // 56.00001 MHz
        {{0x20, 0x00, 0x00, 0x00, 0x01}, false},  // 200 MHz
        {{0x43, 0x21, 0x00, 0x00, 0x01}, true},   // 432.1 MHz
        {{0x60, 0x00, 0x00, 0x00, 0x01}, false},  // 600 MHz
    };
    for (const auto& c : cases) {
        RigState state;
        const auto out = state.apply(c.frame);
        SCOPED_TRACE(out.meaning);
        EXPECT_TRUE(out.set_command);
        EXPECT_EQ(out.refused, !c.tuned);
        // The radio starts on 1,425,000 units. A refused frame must leave that alone, and a tuned
        // case must name another frequency, or this check could not see it move.
        EXPECT_EQ(state.vfoA().steps_10hz != 1'425'000u, c.tuned);
        if (!c.tuned) {
            // An assertion, because the next check indexes the list; its failure ends the whole
            // test, remaining cases included.
            ASSERT_EQ(out.warnings.size(), 1u);
            EXPECT_NE(out.warnings[0].find(
                          "outside the radio's bands (0.1-56 MHz, 76-108 MHz, 118-164 MHz, "
                          "420-470 MHz)"),
                      std::string::npos)
                << out.warnings[0];
        }
    }
}

TEST(RigState, MetersAreSetFromTheirLines) {
    Meters meters;
    EXPECT_EQ(set_meter("swr 3", meters), std::nullopt);
    EXPECT_EQ(set_meter("s-meter 15\r", meters), std::nullopt);
    EXPECT_EQ(meters.swr, 3);
    EXPECT_EQ(meters.s_meter, 15);
    // Refused in turn: no value, one above 15, a negative one, an unknown name, trailing text and
    // an empty line.
    for (const char* bad : {"swr", "swr 16", "swr -1", "volume 3", "swr 3x", ""}) {
        EXPECT_NE(set_meter(bad, meters), std::nullopt) << bad;
    }
    RigState state(Model::Ft857, meters);
    EXPECT_EQ(state.apply({0, 0, 0, 0, 0xE7}).answer, Bytes{0x0F});
    Meters quiet;
    quiet.s_meter = 0;
    // The new meters show in the next read. At S0 bit 7 is set, so the answer is 0x80 and not
    // 0x00.
    state.setMeters(quiet);
    EXPECT_EQ(state.apply({0, 0, 0, 0, 0xE7}).answer, Bytes{0x80}) << "S0: squelch closed";
}

}  // namespace
}  // namespace virtualrig
