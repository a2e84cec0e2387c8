// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>
#include <utility>

#include "long_wait.h"

namespace platform {

// The notices armed on this thread, innermost first.
struct LongWait::Armed {
    Clock::time_point at;
    std::function<void()> notice;
    bool given = false;
    Armed* outer = nullptr;
};

namespace {
thread_local LongWait::Armed* innermost = nullptr;
}  // namespace

LongWait::LongWait(Clock::time_point at, std::function<void()> notice)
    : armed_(new Armed{at, std::move(notice), false, innermost}) {
    innermost = armed_.get();
}

LongWait::~LongWait() { innermost = armed_->outer; }

bool LongWait::given() const { return armed_->given; }

void LongWait::sleepUntil(Clock::time_point deadline) {
    // Sleeps to each notice's time that falls within the wait, gives it, and sleeps on.
    for (;;) {
        Armed* next = nullptr;
        for (Armed* a = innermost; a; a = a->outer) {
            if (!a->given && a->at <= deadline && (!next || a->at < next->at)) next = a;
        }
        if (!next) break;
        std::this_thread::sleep_until(next->at);
        next->given = true;
        if (next->notice) next->notice();
    }
    std::this_thread::sleep_until(deadline);
}

}  // namespace platform
