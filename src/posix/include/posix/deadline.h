// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <poll.h>

#include <chrono>
#include <functional>

namespace posix {

using Clock = std::chrono::steady_clock;

// Whole milliseconds left until `deadline`, rounded up, never below 0: what poll() takes.
int msLeft(Clock::time_point deadline);

// poll() until `deadline`: a signal that interrupts it does not end the wait early. Returns what
// poll() returns (the number of ready descriptors, 0 when the deadline passed, -1 with errno set
// on an error other than EINTR).
int pollUntil(pollfd* fds, nfds_t count, Clock::time_point deadline);

// The same for one descriptor and the events wanted; its revents are left in `revents` when
// given.
int pollOneUntil(int fd, short events, Clock::time_point deadline, short* revents = nullptr);

// Sleeps until `deadline`, as a wait of pollUntil() (so that a LongWaitNotice sees it too).
void sleepUntil(Clock::time_point deadline);

// Calls `wait` until it returns true (what it waits for has come) or `deadline` passes, as a wait
// that a LongWaitNotice sees: `wait(until)` waits at most until `until`, for a library that waits
// in its own way. Returns what `wait` last returned.
bool waitWithNotices(Clock::time_point deadline,
                     const std::function<bool(Clock::time_point until)>& wait);

// A notice that the calling thread has been waiting long, for a window whose own thread holds it
// (its busy pointer): while one is armed on a thread, the first wait of pollUntil() or
// sleepUntil() on that thread that lasts until `at` gives it, once, and then waits on as asked.
// Notices nest: every one armed on the thread is watched, each given at its own time.
class LongWaitNotice {
public:
    LongWaitNotice(Clock::time_point at, std::function<void()> notice);
    ~LongWaitNotice();
    LongWaitNotice(const LongWaitNotice&) = delete;
    LongWaitNotice& operator=(const LongWaitNotice&) = delete;

    // Whether the notice was given.
    bool given() const { return given_; }

private:
    friend int pollUntil(pollfd* fds, nfds_t count, Clock::time_point deadline);
    friend bool waitWithNotices(Clock::time_point deadline,
                                const std::function<bool(Clock::time_point until)>& wait);
    void give();
    // The first notice of this thread not given yet that is due before `deadline`: it splits a
    // wait in two, given between them.
    static LongWaitNotice* firstDue(Clock::time_point deadline);

    Clock::time_point at_;
    std::function<void()> notice_;
    bool given_ = false;
    LongWaitNotice* outer_;
};

}  // namespace posix
