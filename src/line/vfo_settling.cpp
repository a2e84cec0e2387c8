// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/vfo_settling.h"

namespace platform {

// True once the same VFO has been named without a break for kSettleMs, or once at reaches until_;
// a change of name restarts the count.
bool VfoSettling::take(const std::string& vfo, Clock::time_point at) {
    if (!any_) {
        any_ = true;
        first_ = current_ = vfo;
        current_since_ = last_at_ = at;
    } else {
        // The time since the answer before counts for the VFO it named.
        named_for_[current_] += at - last_at_;
        last_at_ = at;
        if (vfo != current_) {
            current_ = vfo;
            current_since_ = at;
        }
    }
    return at - current_since_ >= std::chrono::milliseconds(kSettleMs) || at >= until_;
}

// Unless the last name has settled, the largest total time wins: A at 0 ms, B at 100 and A at 150
// give A 100 and B 50.
std::string VfoSettling::vfo() const {
    if (last_at_ - current_since_ >= std::chrono::milliseconds(kSettleMs)) return current_;
    std::string longest = first_;
    const auto first = named_for_.find(first_);
    Clock::duration most = first == named_for_.end() ? Clock::duration{} : first->second;
    for (const auto& [vfo, time] : named_for_) {
        // Strictly more, so a tie with first_ keeps first_.
        if (time > most) {
            most = time;
            longest = vfo;
        }
    }
    return longest;
}

}  // namespace platform
