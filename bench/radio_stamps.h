// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "rig_process.h"

// The virtual radio's own stamps of the frames it reads, for the benchmarks that time a frame's
// way to the radio in another process.
namespace radiostamps {

// The next frame that is not one of the holding program's polls.
inline std::optional<e2e::RigReport> nextFrame(e2e::RigProcess& rig) {
    while (auto report = rig.next()) {
        const std::string opcode = report->bytes.size() == 14 ? report->bytes.substr(12) : "";
        if (opcode != "03" && opcode != "E7" && opcode != "F7" && opcode != "BB" &&
            opcode != "BD") {
            return report;
        }
    }
    return std::nullopt;
}

// Milliseconds since local midnight, as the radio stamps its lines ("HH:MM:SS.mmm  ...").
inline double msOfDay(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto whole = std::chrono::system_clock::from_time_t(seconds);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000.0 +
           std::chrono::duration<double, std::milli>(at - whole).count();
}

inline double stampOf(const std::string& line) {
    int h = 0, m = 0, s = 0, ms = 0;
    if (std::sscanf(line.c_str(), "%d:%d:%d.%d", &h, &m, &s, &ms) != 4) {
        throw std::runtime_error("no time on the radio's line: " + line);
    }
    return ((h * 60 + m) * 60 + s) * 1000.0 + ms;
}

}  // namespace radiostamps
