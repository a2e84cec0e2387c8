// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// rigctld's answers as Hamlib 4.5.4 writes them, read in every cut TCP may make, and the
// answers of servers that are not rigctld.
#include "protocols/rigctld_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using State = RigctldReplyReader::State;

// Feeds `text` cut after every `step` bytes; the state at the end.
RigctldReplyReader readInSteps(const std::string& command, const std::string& text,
                               std::size_t step) {
    RigctldReplyReader reader(command);
    for (std::size_t at = 0; at < text.size(); at += step) {
        reader.feed(text.data() + at, std::min(step, text.size() - at));
    }
    return reader;
}

TEST(RigctldReply, ReadsAnswersInAnyCut) {
    const struct {
        const char* command;
        std::string text;
        State state;
        int code;
    } cases[] = {
        {"send_cmd_rx", "send_cmd_rx: \\0x08\\0x00\\0x00\\0x00\\0x07 0\nReply: \nRPRT 0\n",
         State::Done, 0},
        {"send_cmd_rx", "send_cmd_rx: \\0x08\\0x00\\0x00\\0x00\\0x07 0\nRPRT -6\n", State::Done,
         -6},
        {"dump_state", "dump_state:\n1\n1022\n0\n\n\n0x0\nRPRT 0\n", State::Done, 0},
        // The radio's answer byte as rigctld prints it: nothing for 00, a control byte as it
        // came, a line end as an empty line, the high half as hex.
        {"send_cmd_rx", "send_cmd_rx: \\0x00 1\nReply: \x01\nRPRT 0\n", State::Done, 0},
        {"send_cmd_rx", "send_cmd_rx: \\0x00 1\nReply: \n\nRPRT 0\n", State::Done, 0},
        {"send_cmd_rx", "send_cmd_rx: \\0x00 1\nReply: \\0xF0 1\nRPRT 0\n", State::Done, 0},
        // A radio that sends nothing: rigctld's read times out and RPRT ends the value line.
        {"send_cmd_rx", "send_cmd_rx: \\0x00 1\nReply: RPRT 0\n", State::Done, 0},
        {"send_cmd_rx", "send_cmd_rx: \\0x00 1\nReply: RPRT -5\n", State::Done, -5},
        {"dump_state", "dump_state:\nReply: RPRT 0\n", State::Incomplete, 0},
        // A bare RPRT 0 before the answer began is left over from something else, never the
        // answer: rigctld names the command first whenever it succeeds.
        {"send_cmd_rx", "RPRT 0\nsend_cmd_rx: \\0x00 1\nReply: \nRPRT -9\n", State::Done, -9},
        {"get_powerstat", "RPRT 0\n", State::Incomplete, 0},
        {"get_powerstat", "RPRT 0\nRPRT 0\nget_powerstat:\nPower Status: 0\nRPRT 0\n", State::Done,
         0},
        // A command that fails before it starts answers with RPRT alone; CR LF is borne.
        {"send_cmd_rx", "RPRT -4\r\n", State::Done, -4},
        {"dump_state", "dump_state:\n1\n1022\n", State::Incomplete, 0},
        {"dump_state", "dump_state:\nRPRT 0", State::Incomplete, 0},
        // Not rigctld: another greeting, another command's name, binary, a line without end.
        {"dump_state", "SSH-2.0-OpenSSH_9.2p1\r\n", State::NotRigctld, 0},
        {"dump_state", "HTTP/1.1 400 Bad Request\r\n\r\n", State::NotRigctld, 0},
        {"dump_state", "dump_stately\nRPRT 0\n", State::NotRigctld, 0},
        {"dump_state", "dump_state:\n\x01\x02\n", State::NotRigctld, 0},
        {"dump_state", std::string(RigctldReplyReader::kMaxLineBytes + 1, 'x'), State::NotRigctld,
         0},
        // RPRT lines that are not rigctld's own.
        {"dump_state", "RPRT\n", State::NotRigctld, 0},
        {"dump_state", "RPRT 1234567\n", State::NotRigctld, 0},
        {"dump_state", "RPRT x\n", State::NotRigctld, 0},
    };
    for (const auto& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{3}, c.text.size()}) {
            SCOPED_TRACE(c.text.substr(0, 40) + " in steps of " + std::to_string(step));
            const RigctldReplyReader reader = readInSteps(c.command, c.text, step);
            EXPECT_EQ(reader.state(), c.state);
            if (c.state == State::Done) {
                EXPECT_EQ(reader.code(), c.code);
            }
        }
    }
}

TEST(RigctldReply, StopsAtTheEndOfTheAnswer) {
    RigctldReplyReader reader("send_cmd_rx");
    const std::string text = "send_cmd_rx: x 0\nRPRT -9\nRPRT 0\n";
    EXPECT_EQ(reader.feed(text.data(), text.size()), State::Done);
    EXPECT_EQ(reader.code(), -9);
}

TEST(RigctldReply, SendCommandCarriesEveryByteAsHex) {
    const std::uint8_t frame[] = {0x00, 0x0A, 0xF7, 0xFF, 0x80};
    // The 1: rigctld reads the radio's acknowledgement before it lets the next client in.
    EXPECT_EQ(rigctldSendCommand(frame, sizeof frame), "+W \\0x00\\0x0A\\0xF7\\0xFF\\0x80 1\n");
}

TEST(RigctldReply, ErrorTextsAreHamlibs) {
    EXPECT_EQ(rigctldErrorText(-1), "invalid parameter");
    EXPECT_EQ(rigctldErrorText(-5), "communication timed out");
    EXPECT_EQ(rigctldErrorText(-6), "IO error");
    EXPECT_EQ(rigctldErrorText(-8), "protocol error");
    EXPECT_EQ(rigctldErrorText(-9), "command rejected by the rig");
    EXPECT_EQ(rigctldErrorText(-11), "feature not available");
    EXPECT_EQ(rigctldErrorText(-20), "rig is not powered on");
    EXPECT_EQ(rigctldErrorText(-21), "unknown error");
}

}  // namespace
}  // namespace platform
