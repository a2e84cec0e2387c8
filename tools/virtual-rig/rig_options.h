// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rig_state.h"

namespace virtualrig {

struct RigOptions {
    int baud = 4800;           // the rate set in the radio's menu: 4800, 9600 or 38400
    std::string link_path;     // empty: no link; else a symbolic link to the port made here
    bool acknowledge = true;   // answer each set command with one 00 byte, as the radio does
    long frame_limit = 0;      // stop after this many frames; 0: run until told to stop
    bool state_lines = false;  // after each frame also print "state key=value ..."
    Model model = Model::Ft857;
    Meters meters;
};

struct ParsedOptions {
    std::optional<RigOptions> options;  // none when the program is to end at once
    int exit_code = 0;                  // then: 0 after --help, 2 after a wrong command line
    std::string message;                // then: the help, or what was wrong with the command line
};

ParsedOptions parse_options(int argc, char** argv);

// Sets one meter from a line such as "swr 3" (names: s-meter, power, swr, alc, mod; values 0 to
// 15), as typed on the rig's standard input. Returns what was wrong with the line; none when the
// meter was set.
std::optional<std::string> set_meter(std::string_view line, Meters& meters);

}  // namespace virtualrig
