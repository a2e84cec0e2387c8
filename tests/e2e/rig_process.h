// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace e2e {

// What the virtual radio printed about one frame: the warnings before it, its own line and the
// state afterwards, read from its "state" line.
struct RigReport {
    std::vector<std::string> warnings;
    std::string line;   // "HH:MM:SS.mmm  14 57 25 00 01  set frequency 145.725 MHz  | ..."
    std::string bytes;  // "14 57 25 00 01"; empty for the report of the start
    std::map<std::string, std::string> state;

    bool warned(const std::string& words) const;
};

// tessaly-virtual-rig in its own process, with state lines on.
class RigProcess {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};

    explicit RigProcess(std::vector<std::string> args = {});

    const std::string& port() const { return port_; }
    const std::string& banner() const { return banner_; }
    // The state it reported when it started.
    const RigReport& start() const { return start_; }

    // The next frame's report; none if it prints none within `timeout`.
    std::optional<RigReport> next(std::chrono::milliseconds timeout = kTimeout);
    // Lines that came after the last report and are not part of one (a drop, the stop line).
    std::optional<std::string> nextLine(std::chrono::milliseconds timeout = kTimeout);

    ChildProcess& process() { return *process_; }

private:
    std::unique_ptr<ChildProcess> process_;
    std::string port_;
    std::string banner_;
    RigReport start_;
};

// Milliseconds since local midnight, as the radio stamps its lines ("HH:MM:SS.mmm  ...").
double msOfDay(std::chrono::system_clock::time_point at);

// The radio's stamp at the head of one of its lines, in milliseconds since local midnight.
double stampOf(const std::string& line);

}  // namespace e2e
