// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "loopback_ports.h"

namespace e2e {

// Hamlib's rigctld from Debian, run by the test on 127.0.0.1 and a free port in front of one
// serial line, as a station runs it for its other programs.
class RigctldProcess {
public:
    // `model` is Hamlib's number: 1022 the FT-857, 1020 the FT-817; `options` more of rigctld's
    // options, such as {"-A", "secret"} for a rigctld that asks for a password.
    RigctldProcess(const std::string& device, const std::string& model,
                   std::vector<std::string> options = {});
    ~RigctldProcess();
    RigctldProcess(const RigctldProcess&) = delete;
    RigctldProcess& operator=(const RigctldProcess&) = delete;

    int port() const { return port_; }
    std::string name() const { return "rigctld://127.0.0.1:" + std::to_string(port_); }

    // Ends it at once (SIGKILL), as when it crashes, and waits until it has ended.
    void kill();
    // Sends it `number`, such as SIGSTOP and SIGCONT to stop it and let it go on.
    void signal(int number) { process_->signal(number); }
    // Starts it again on the same port and waits until it listens.
    void start();

private:
    std::string device_;
    std::string model_;
    std::vector<std::string> options_;
    int port_ = 0;
    std::unique_ptr<ChildProcess> process_;
};

// A second program beside the panel, as WSJT-X and loggers poll: frequency, mode and PTT through
// rigctld every 250 ms on its own connection, on a thread of its own.
class RigctldPoller {
public:
    explicit RigctldPoller(int port);
    // Stops polling.
    ~RigctldPoller();
    RigctldPoller(const RigctldPoller&) = delete;
    RigctldPoller& operator=(const RigctldPoller&) = delete;

    // Rounds of all three answered with RPRT 0, and answers that were anything else.
    int served() const { return served_; }
    int failed() const { return failed_; }
    // What the last round that failed got (for the test's message); read once polling stopped.
    std::string lastFailure() const;

private:
    void run(int port);

    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::atomic<int> failed_{0};
    mutable std::mutex mutex_;
    std::string last_failure_;
    std::thread thread_;
};

}  // namespace e2e
