// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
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
    // Stops it: SIGTERM, then SIGKILL if it has not ended within 5 s.
    ~RigctldProcess();
    RigctldProcess(const RigctldProcess&) = delete;
    RigctldProcess& operator=(const RigctldProcess&) = delete;

    int port() const { return port_; }
    std::string name() const { return "rigctld://127.0.0.1:" + std::to_string(port_); }

    // Ends it at once (SIGKILL), as when it crashes, and waits until it has ended.
    void kill();
    // Sends it `number` (SIGSTOP, SIGCONT: a rigctld that hangs and goes on).
    void signal(int number);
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
    static constexpr const char* kFrequencyModePtt = "+f\n+m\n+t\n";
    // And the other VFO, which rigctld reads from the FT-857 and FT-817 by swapping the VFOs
    // (00 00 00 00 81) before and after the read.
    static constexpr const char* kWithTheOtherVfo = "+f\n+m\n+t\n+\\get_vfo_info VFOB\n";

    // A logger that reads VFO B as split operation does: VFO B set as a command of its own, its
    // frequency read, VFO A set again. rigctld runs each command under its lock, not the three.
    static constexpr const char* kVfoBAndBack = "+V VFOB\n+f\n+V VFOA\n";

    // `round`: the commands of one round, one a line, each in rigctld's extended form; all sent
    // at once, or with `one_at_a_time` each once the one before is answered.
    explicit RigctldPoller(int port, std::string round = kFrequencyModePtt,
                           bool one_at_a_time = false);
    // Stops polling.
    ~RigctldPoller();
    RigctldPoller(const RigctldPoller&) = delete;
    RigctldPoller& operator=(const RigctldPoller&) = delete;

    // Rounds of all three answered with RPRT 0, and answers that were anything else.
    int served() const { return served_; }
    int failed() const { return failed_; }
    // What the last round that failed got (for the test's message); read once polling stopped.
    std::string lastFailure() const;
    // Every frequency answered so far, in Hz as rigctld wrote it, each once.
    std::set<std::string> frequencies() const;

private:
    void run(int port);

    std::string round_;
    bool one_at_a_time_;
    std::set<std::string> frequencies_;

    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::atomic<int> failed_{0};
    mutable std::mutex mutex_;
    std::string last_failure_;
    std::thread thread_;
};

// A script beside the panel that runs Hamlib's rigctl for each read, as many station helpers do:
// `rigctl -m 2 -r 127.0.0.1:PORT f`, then `m`, a new process every 250 ms, on a thread of its own.
// Hamlib 4.5's network client opens with reads of both VFOs, each VFO set as a command of its
// own (V VFOB ... V VFOA).
class RigctlPoller {
public:
    explicit RigctlPoller(int port);
    ~RigctlPoller();
    RigctlPoller(const RigctlPoller&) = delete;
    RigctlPoller& operator=(const RigctlPoller&) = delete;

    // Reads that printed their answer and ended well, and those that did not.
    int served() const { return served_; }
    int failed() const { return failed_; }
    // Every frequency read, in Hz as rigctl printed it, each once; read once polling stopped.
    std::set<std::string> frequencies() const;

private:
    void run(int port);

    std::set<std::string> frequencies_;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::atomic<int> failed_{0};
    mutable std::mutex mutex_;
    std::thread thread_;
};

}  // namespace e2e
