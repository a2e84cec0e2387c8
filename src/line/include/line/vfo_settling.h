// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace platform {

// Which VFO the radio rests on, from rigctld's answers to which VFO asked in a row. Another
// client that reads VFO B with commands of its own (V VFOB, f, V VFOA) has the radio there for a
// few of rigctld's commands, some 50 ms; the VFO the radio rests on is named for longer than
// that without a break. One answer alone cannot tell the two apart.
class VfoSettling {
public:
    using Clock = std::chrono::steady_clock;
    // How long one VFO must be named without a break to count as the one the radio rests on:
    // twice another client's excursion to VFO B on an idle machine, half the time a poller
    // leaves the radio alone between its rounds (250 ms).
    static constexpr int kSettleMs = 100;

    // Answers are taken until `until`.
    explicit VfoSettling(Clock::time_point until) : until_(until) {}

    // Takes the VFO rigctld named at `at` ("VFOA"; empty for none). True once the answers say
    // enough: one VFO named without a break for kSettleMs, or the time is up.
    bool take(const std::string& vfo, Clock::time_point at);

    // The VFO named without a break for kSettleMs; before that, or when none was, the one named
    // the longest (the first named, when they were named as long).
    std::string vfo() const;

private:
    Clock::time_point until_;
    bool any_ = false;
    std::string current_;
    Clock::time_point current_since_{};
    Clock::time_point last_at_{};
    std::string first_;
    std::map<std::string, Clock::duration> named_for_;
};

}  // namespace platform
