// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// rigctld's extended protocol, as Hamlib 4.5 speaks it, without I/O: a command with a "+" in
// front is answered with the command's long name and a colon, its values one a line, and
// "RPRT n" last, so the end of every answer is known.

// How many bytes of the radio's answer rigctld waits for after our frame, still under the lock
// it runs every client's command under: one, the acknowledgement a radio that answers set
// commands sends. With none, rigctld would return at once and the late byte would reach the next
// client's read, shifting its answer by a byte. A radio that sends nothing holds rigctld for its
// read time-out instead (200 ms for Hamlib's FT-817 and FT-857, the same wait Hamlib's own set
// commands make), after which rigctld answers RPRT 0 all the same (Hamlib 4.5 and 4.6).
inline constexpr int kRigctldReplyBytes = 1;

// The line that has rigctld put `size` bytes on the radio's line exactly: send_cmd_rx with each
// byte as \0xHH, which takes rigctld's binary path (00 bytes included), and kRigctldReplyBytes.
std::string rigctldSendCommand(const std::uint8_t* data, std::size_t size);

// The checks at open, both answered from what rigctld knows already, without a frame on the
// radio's line: dump_state, which any rigctld answers, says it is rigctld; get_powerstat, which
// one that asks for a password refuses (RPRT -19), says the panel may use it and whether rigctld
// has the radio switched off.
inline constexpr const char* kRigctldCheckCommand = "+\\dump_state\n";
inline constexpr const char* kRigctldAccessCommand = "+\\get_powerstat\n";

// The VFO rigctld has the radio on, answered "get_vfo:\nVFO: VFOA\nRPRT 0\n". Hamlib answers it
// from what it knows when that is under 500 ms old, else it reads the radio (one read of its
// EEPROM); a client that sets VFO B as a command of its own (V VFOB) is seen at once.
inline constexpr const char* kRigctldVfoCommand = "+v\n";

// Hamlib's words for RPRT -code (its rigerror table), in lower case: "communication timed out",
// "IO error", ...; "unknown error" for a code it does not have.
std::string rigctldErrorText(int code);

// Reads one answer to one extended command from rigctld's bytes, in pieces as TCP delivers them.
class RigctldReplyReader {
public:
    enum class State {
        Incomplete,  // more is to come
        Done,        // the RPRT line came: code() holds its number
        NotRigctld,  // what came cannot be rigctld's answer to the command
    };

    // `command` is the long name rigctld echoes first ("dump_state", "send_cmd_rx").
    explicit RigctldReplyReader(std::string command);

    // Takes the next bytes; returns the state after them. Bytes after the end of the answer are
    // not read (none should come). A bare "RPRT 0" before the answer has begun is not taken for
    // it: rigctld begins every answer that succeeds with the command's name, so such a line is
    // left over from something else.
    State feed(const char* data, std::size_t size);

    State state() const { return state_; }
    // RPRT's number: 0 for success, -n for Hamlib's error n. Valid once Done.
    int code() const { return code_; }
    // The start of what came, for telling the operator what the server said.
    const std::string& said() const { return said_; }
    // The lines between the command's name and RPRT, such as "Power Status: 1".
    const std::vector<std::string>& values() const { return values_; }

    // The longest answer taken (dump_state's is about 2 kB); the longest line.
    static constexpr std::size_t kMaxAnswerBytes = 65536;
    static constexpr std::size_t kMaxLineBytes = 4096;

private:
    State takeLine();

    std::string command_;
    State state_ = State::Incomplete;
    std::string line_;
    std::string said_;
    std::vector<std::string> values_;
    std::size_t lines_ = 0;
    std::size_t taken_ = 0;
    int code_ = 0;
};

}  // namespace platform
