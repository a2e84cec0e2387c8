// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Soak of the serial port: opens, writes one frame through and closes a real pseudo-terminal many
// times over, and fails when a frame goes astray or a descriptor is left behind. Run as a test
// (under the sanitizers, whose leak checker watches memory too) and under valgrind by
// scripts/checks/valgrind.sh. Usage: serial_soak [cycles], 1000 by default.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cat/commands.h"
#include "descriptors.h"
#include "line/frame_pacer.h"
#include "line/port.h"
#include "pty/pseudo_terminal.h"

namespace {

// One open, write, read back and close; false with a line on stderr when anything is off.
bool cycle(platform::Port& port, pty::PseudoTerminal& pty, int n) {
    const platform::LineResult opened =
        port.open(QString::fromStdString(pty.slavePath()), n % 2 ? 4800 : 38400);
    if (!opened.ok()) {
        std::fprintf(stderr, "cycle %d: open failed: %s\n", n, qPrintable(opened.detail));
        return false;
    }
    const cat::Frame frame = cat::set_frequency_frame(static_cast<std::uint32_t>(n));
    const platform::LineResult written = port.write(frame.data(), frame.size());
    const std::vector<std::uint8_t> got = pty.read(frame.size());
    port.close();
    if (!written.ok() || got != std::vector<std::uint8_t>(frame.begin(), frame.end())) {
        std::fprintf(stderr, "cycle %d: the frame did not arrive whole\n", n);
        return false;
    }
    return true;
}

// The soak is about what each cycle leaves behind, not the spacing of frames (tested on its own):
// unpaced, so that a thousand cycles are not a thousand waits.
std::unique_ptr<platform::Port> unpacedPort() {
    return std::make_unique<platform::Port>(platform::FramePacer(std::chrono::milliseconds(0)));
}

}  // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    int qt_argc = 1;
    QCoreApplication app(qt_argc, argv);
    pty::PseudoTerminal pty;

    // One cycle first, so that what Qt sets up once for good is not counted as left behind.
    {
        const std::unique_ptr<platform::Port> warm_up = unpacedPort();
        if (!cycle(*warm_up, pty, 0)) return 1;
    }
    const int descriptors = faults::openDescriptors();

    // The window keeps one port object for its life; a new object now and then covers the
    // object's own set-up and release too.
    std::unique_ptr<platform::Port> port;
    for (int n = 1; n <= cycles; ++n) {
        if (n % 100 == 1) port = unpacedPort();
        if (!cycle(*port, pty, n)) return 1;
    }
    port.reset();

    if (faults::openDescriptors() != descriptors) {
        std::fprintf(stderr, "descriptors: %d before, %d after %d cycles\n", descriptors,
                     faults::openDescriptors(), cycles);
        return 1;
    }
    std::printf("%d open and close cycles, no descriptor left behind\n", cycles);
    return 0;
}
