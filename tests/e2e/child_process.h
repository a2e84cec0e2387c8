// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "posix/unique_fd.h"

namespace e2e {

// A program run the way a user runs it, in its own process, with its standard input and output
// on pipes (standard error goes to the test's, so its messages show in the log).
class ChildProcess {
public:
    // Starts `path` with `args`; throws std::runtime_error when it cannot.
    ChildProcess(const std::string& path, const std::vector<std::string>& args);
    // Ends the program if it still runs (SIGKILL) and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of its output without the line feed; none at the end of its output or when
    // `timeout` passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    void writeLine(const std::string& line);
    void closeInput();

    // Sends it `signal_number`; after SIGSTOP, returns once every thread of it has stopped.
    void signal(int signal_number);
    pid_t pid() const { return pid_; }
    // Its exit code once it has ended within `timeout` (128 + n when signal n ended it); none if
    // it still runs.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);
    // Whether `ready` came true within `timeout`, asked every `step`; false as soon as the
    // program ended. For a server the test started, to wait until it serves.
    bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout,
                   std::chrono::milliseconds step);

private:
    pid_t pid_ = -1;
    posix::UniqueFd in_fd_;
    posix::UniqueFd out_fd_;
    posix::UniqueFd exited_fd_;  // the process's own descriptor (pidfd), readable once it ends
    std::string buffer_;
    std::optional<int> exit_code_;
};

}  // namespace e2e
