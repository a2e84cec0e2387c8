// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-virtual-rig: a virtual FT-857 or FT-817 on a pseudo-terminal, for trying the panel (or
// any CAT program) without a radio.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "posix/signal_pipe.h"
#include "rig_options.h"
#include "virtual_rig.h"

int main(int argc, char** argv) {
    const virtualrig::ParsedOptions parsed = virtualrig::parse_options(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exit_code == 0 ? stdout : stderr);
        return parsed.exit_code;
    }

    // Ctrl+C and kill arrive as a byte on a pipe that the rig's loop watches.
    const posix::SignalPipe stop_signals({SIGINT, SIGTERM, SIGHUP});
    if (!stop_signals.valid()) {
        std::fprintf(stderr, "tessaly-virtual-rig: pipe: %s\n",
                     std::strerror(stop_signals.error()));
        return 1;
    }
    // A reader that goes away shows as a failed write, which ends the rig.
    signal(SIGPIPE, SIG_IGN);
    // Meter lines come on standard input. Started in the background of a terminal, the rig must
    // not be stopped for reading it: the read then fails and the input is left alone.
    signal(SIGTTIN, SIG_IGN);

    // Each line at once, for a reader on a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        virtualrig::VirtualRig rig(*parsed.options, stdout);
        return rig.run(stop_signals.readFd(), STDIN_FILENO);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly-virtual-rig: %s\n", e.what());
        return 1;
    }
}
