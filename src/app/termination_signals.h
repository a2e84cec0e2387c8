// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// The ways the system ends a running program, turned into one call of `on_signal` on the event
// loop's thread, the way File > Exit ends the panel. One file per system:
// - POSIX (termination_signals_posix.cpp): SIGTERM, SIGINT and SIGHUP (a desktop logging out,
//   Ctrl+C, a closed terminal); the signal handler only writes a byte to a pipe, and a socket
//   notifier on the other end makes the call once the event loop runs. After it the three
//   signals take their default course again, so that a second one ends a stuck program.
// - Windows (termination_signals_windows.cpp): Ctrl+C, Ctrl+Break and closing the console the
//   panel was started from, and the end of the session (logging off, shutting down), which
//   reaches the window; the system ends the process once that has been answered, so the call
//   is made, and the port released, before the answer. A second Ctrl+C takes the default course.
// One instance at a time.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> on_signal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};
