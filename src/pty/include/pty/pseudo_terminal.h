// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <termios.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "posix/unique_fd.h"

namespace pty {

// A new pseudo-terminal with no hold on its slave side: a program that opens slave_path sees a
// serial port, and its open and close show on master_fd (a close as a hang-up).
struct RawPair {
    int master_fd = -1;  // non-blocking, closed on exec; the caller owns it
    std::string slave_path;
};

// Opens the pair with the slave side raw, so that the line discipline passes every byte as
// written (no echo, no CR/LF mapping) before a program applies settings of its own. The rate
// and stop bits stay as the system sets them. Throws std::runtime_error with the system's reason.
RawPair openRaw();

// A real pseudo-terminal standing in for the radio's serial line: the program under test opens
// slavePath(), the test reads what it wrote from the master side.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& slavePath() const { return slave_path_; }
    int masterFd() const { return master_fd_.get(); }

    // Reads exactly `count` bytes, or fewer if `timeout` passes first.
    std::vector<std::uint8_t> read(std::size_t count,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(2));
    // Everything that arrives within `quiet` of silence; for checking that nothing was written.
    std::vector<std::uint8_t> drain(
        std::chrono::milliseconds quiet = std::chrono::milliseconds(50));

    // The line settings the other side applied.
    termios lineSettings() const;

    // Whether the other side has closed its end (the master sees a hang-up).
    bool peerHungUp(std::chrono::milliseconds timeout = std::chrono::seconds(2)) const;

    // Opens the slave side from the test itself (before the program under test opens it), for
    // faults that need a hold on the line, such as stopping its output.
    int openSlave();

    // Closes the master side: the line vanishes as when an adapter is pulled out.
    void closeMaster();

private:
    posix::UniqueFd master_fd_;
    posix::UniqueFd extra_slave_fd_;
    std::string slave_path_;
};

}  // namespace pty
