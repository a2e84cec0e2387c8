// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <vector>

#include "posix/unique_fd.h"

namespace posix {

// Signals turned into bytes on a pipe that a loop polls: the handler only writes the signal's
// number to the write end (async-signal-safe calls only, errno left as it was), so whatever
// must happen on a signal happens on the loop's thread. Both ends are non-blocking (a full pipe
// drops the byte rather than block the handler; a stop is on its way already) and close on exec.
// One instance at a time: the handler has a single write end to find.
class SignalPipe {
public:
    // Opens the pipe and installs the handler for `signals`. When the pipe cannot be set up,
    // both ends are closed, no handler is installed and error() says why (an errno value).
    explicit SignalPipe(std::initializer_list<int> signals);
    // The signals take their default course again, then the pipe is closed.
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    bool valid() const { return read_end_.valid(); }
    int error() const { return error_; }
    // The end to poll for reading; -1 when the pipe could not be set up.
    int readFd() const { return read_end_.get(); }

    // Reads whatever bytes are waiting, so that a watcher on the read end stops firing.
    void drain();
    // Gives the signals back their default course (a second one then ends a stuck program); the
    // pipe stays open.
    void restoreDefaults();

private:
    std::vector<int> signals_;
    UniqueFd read_end_;
    UniqueFd write_end_;
    int error_ = 0;
};

}  // namespace posix
