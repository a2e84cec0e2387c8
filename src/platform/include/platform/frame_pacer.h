// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// Keeps frames at least `spacing` apart, start to start, by waiting on the caller's thread
// before each one: a radio that does not acknowledge drops frames that come too close, and a
// frame it dropped would have been reported as sent. No queue and no thread: the write that
// follows holds the caller anyway, and the wait is at most `spacing`.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using Wait = std::function<void(Clock::duration)>;

    // Real time: the steady clock, and sleeping to wait.
    explicit FramePacer(Clock::duration spacing);
    // Time passed in: `now` reads the clock, `wait` lets the given time pass.
    FramePacer(Clock::duration spacing, Now now, Wait wait);

    // Called just before a frame goes to the line: waits what is left of the spacing since the
    // last frame began (nothing before the first) and takes the clock after the wait as this
    // frame's start. Returns how long it asked to wait.
    Clock::duration beforeFrame();

    // Called once the line has let the frame go (a write that returns only when the far end
    // has it, or that waited on a slow line): the next frame's spacing counts from now, so that
    // a frame that left late is not followed at once by the next.
    void afterFrame();

    Clock::duration spacing() const { return spacing_; }

private:
    Clock::duration spacing_;
    Now now_;
    Wait wait_;
    std::optional<Clock::time_point> last_start_;
};

}  // namespace platform
