// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "posix/unique_fd.h"
#include "rig_options.h"
#include "rig_session.h"

namespace virtualrig {

// A virtual FT-857 (or FT-817) on a pseudo-terminal: another program opens portPath() as its
// serial port and talks to it as to the radio. Each frame is read as the radio reads it (by
// RigSession), answered as the radio answers, and reported on `out`, one line each (flushed at
// once, for a reader on a pipe).
class VirtualRig {
public:
    // Opens the pseudo-terminal and makes the link when asked for; throws std::runtime_error
    // saying why when either cannot be done.
    VirtualRig(const RigOptions& options, std::FILE* out);
    // Closes the port and removes the link if it still points at it.
    ~VirtualRig();
    VirtualRig(const VirtualRig&) = delete;
    VirtualRig& operator=(const VirtualRig&) = delete;

    const std::string& portPath() const { return port_path_; }

    // Serves the line until a byte can be read from `stop_fd`, the frame limit is reached or
    // `out` is gone. Lines on `input_fd` (when not -1) set meters ("swr 3"). Returns the
    // program's exit code.
    int run(int stop_fd, int input_fd = -1);

private:
    using Clock = RigSession::Clock;

    void makeLink();
    void readPort();
    void onHangUp();
    void forgetStaleAnswers();
    void readInput(int& input_fd);
    void report(const RigSession::Reply& reply);
    void answer(const std::vector<std::uint8_t>& bytes);
    void print(const std::string& text);
    void printState(const std::string& head);

    RigOptions options_;
    std::FILE* out_;
    posix::UniqueFd master_fd_;
    std::string port_path_;
    bool link_made_ = false;

    RigSession session_;
    std::string input_;
    bool hung_up_ = true;  // no program has the port open
    bool answered_since_open_ = false;
    bool done_ = false;
};

}  // namespace virtualrig
