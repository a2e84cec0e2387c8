// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;
namespace posix {
class SignalPipe;
}

// SIGTERM, SIGINT and SIGHUP (a desktop logging out, Ctrl+C, a closed terminal) turned into a
// call on the event loop's thread: the signal handler itself only writes a byte to a pipe, and
// a socket notifier on the other end calls `on_signal` once the event loop runs. After that call
// the three signals take their default course again, so that a second one ends a stuck program.
// Where the system has no such signals it does nothing. One instance at a time.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> on_signal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void received();

    std::function<void()> on_signal_;
    std::unique_ptr<posix::SignalPipe> pipe_;
    QSocketNotifier* notifier_ = nullptr;
};
