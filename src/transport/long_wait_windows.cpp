// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>
#include <utility>

#include "transport/long_wait.h"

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

namespace {

// The first notice of this thread not given yet that is due before `deadline`.
LongWait::Armed* firstDue(LongWait::Clock::time_point deadline) {
    LongWait::Armed* next = nullptr;
    for (LongWait::Armed* a = innermost; a; a = a->outer) {
        if (!a->given && a->at < deadline && (!next || a->at < next->at)) next = a;
    }
    return next;
}

void give(LongWait::Armed& armed) {
    armed.given = true;
    // What the notice does is the watcher's affair; the wait goes on whatever becomes of it.
    try {
        if (armed.notice) armed.notice();
    } catch (...) {
    }
}

}  // namespace

bool LongWait::waitUntil(Clock::time_point deadline,
                         const std::function<bool(Clock::time_point until)>& wait) {
    for (;;) {
        Armed* notice = firstDue(deadline);
        if (wait(notice ? notice->at : deadline)) return true;
        if (notice && Clock::now() >= notice->at) {
            give(*notice);
            continue;
        }
        if (Clock::now() >= deadline) return false;
    }
}

void LongWait::sleepUntil(Clock::time_point deadline) {
    // Sleeps to each notice's time that falls within the wait, gives it, and sleeps on.
    waitUntil(deadline, [deadline](Clock::time_point until) {
        std::this_thread::sleep_until(until);
        return until >= deadline;
    });
}

}  // namespace platform
