// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

// The notice that a call on the window's thread has been waiting long (the busy pointer), one file
// per system: long_wait_posix.cpp on the waits of posix::pollUntil, long_wait_windows.cpp on the
// waits here.
class LongWait {
public:
    using Clock = std::chrono::steady_clock;

    // While it lives, the first wait of this thread that lasts until `at` calls `notice`, once.
    LongWait(Clock::time_point at, std::function<void()> notice);
    ~LongWait();
    LongWait(const LongWait&) = delete;
    LongWait& operator=(const LongWait&) = delete;

    // Whether the notice was given.
    bool given() const;

    // Sleeps until `deadline`, as a wait that a LongWait of this thread sees.
    static void sleepUntil(Clock::time_point deadline);

    // Calls `wait` until it returns true (what it waits for has come) or `deadline` passes, as a
    // wait that a LongWait of this thread sees: `wait(until)` waits at most until `until`.
    // Returns what `wait` last returned.
    static bool waitUntil(Clock::time_point deadline,
                          const std::function<bool(Clock::time_point until)>& wait);

    // What each system's file keeps of an armed notice.
    struct Armed;

private:
    std::unique_ptr<Armed> armed_;
};

}  // namespace platform
