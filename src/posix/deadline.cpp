// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/deadline.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace posix {
namespace {

// The innermost notice armed on this thread.
thread_local LongWaitNotice* armed_notice = nullptr;

}  // namespace

// With 0.4 ms left this gives 1. Rounded down it would give 0, and a loop around poll() would spin
// until the deadline.
int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

LongWaitNotice* LongWaitNotice::firstDue(Clock::time_point deadline) {
    LongWaitNotice* notice = nullptr;
    for (LongWaitNotice* n = armed_notice; n; n = n->outer_) {
        // A notice due exactly at the deadline is left out, as the wait ends then anyway. Of two
        // due at the same time the inner one comes first, because the walk starts there.
        if (!n->given_ && n->at_ < deadline && (!notice || n->at_ < notice->at_)) notice = n;
    }
    return notice;
}

int pollUntil(pollfd* fds, nfds_t count, Clock::time_point deadline) {
    for (;;) {
        LongWaitNotice* notice = LongWaitNotice::firstDue(deadline);
        const bool noticing = notice != nullptr;
        const int ready = ::poll(fds, count, msLeft(noticing ? notice->at_ : deadline));
        // Only the notice's time has come, not the deadline. Once given, firstDue() passes it
        // over, so the loop goes on to the next notice or the deadline.
        if (ready == 0 && noticing) {
            notice->give();
            continue;
        }
        if (ready >= 0 || errno != EINTR) return ready;
    }
}

bool waitWithNotices(Clock::time_point deadline,
                     const std::function<bool(Clock::time_point until)>& wait) {
    for (;;) {
        LongWaitNotice* notice = LongWaitNotice::firstDue(deadline);
        if (wait(notice ? notice->at_ : deadline)) return true;
        // `wait` may return false early, so the clock decides whether the notice is due; if not,
        // `wait` is called again.
        if (notice && Clock::now() >= notice->at_) {
            notice->give();
            continue;
        }
        if (Clock::now() >= deadline) return false;
    }
}

void sleepUntil(Clock::time_point deadline) {
    while (Clock::now() < deadline) pollUntil(nullptr, 0, deadline);
}

LongWaitNotice::LongWaitNotice(Clock::time_point at, std::function<void()> notice)
    : at_(at), notice_(std::move(notice)), outer_(armed_notice) {
    armed_notice = this;
}

// Notices must go in the reverse order of their making, on the same thread, as local objects do;
// otherwise the chain loses its place.
LongWaitNotice::~LongWaitNotice() { armed_notice = outer_; }

void LongWaitNotice::give() {
    // Set before the call, so that a wait inside the notice does not give it again.
    given_ = true;
    // What the notice does is the watcher's affair; the wait goes on whatever becomes of it.
    try {
        if (notice_) notice_();
    } catch (...) {
        // Nothing to report to: the wait's own result is what the caller asked for.
    }
}

int pollOneUntil(int fd, short events, Clock::time_point deadline, short* revents) {
    pollfd pfd{fd, events, 0};
    const int ready = pollUntil(&pfd, 1, deadline);
    if (revents) *revents = pfd.revents;
    return ready;
}

}  // namespace posix
