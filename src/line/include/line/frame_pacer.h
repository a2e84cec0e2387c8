// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace platform {

// Keeps frames apart, start to start, by the spacing the frame before needs (the radio's chart:
// cat::panel_spacing_after(), 200 ms after a set-frequency frame, 100 ms after the others), by
// waiting on the caller's thread before each one: a radio that does not acknowledge drops frames
// that come too close, and a frame it dropped would have been reported as sent. No queue and no
// thread: the write that follows holds the caller anyway, and the wait is at most one spacing.
// A caller that must not block asks untilNextFrame() first and comes back then.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using Wait = std::function<void(Clock::duration)>;
    // How far apart the frame after one with this opcode starts.
    using SpacingAfter = std::function<Clock::duration(std::uint8_t opcode)>;

    // The radio's chart (cat::panel_spacing_after).
    static SpacingAfter chart();
    // The same spacing after every frame.
    static SpacingAfter fixed(Clock::duration spacing);

    // Real time: the steady clock, and sleeping to wait.
    explicit FramePacer(SpacingAfter spacing_after = chart());
    explicit FramePacer(Clock::duration spacing) : FramePacer(fixed(spacing)) {}
    // Time passed in: `now` reads the clock, `wait` lets the given time pass.
    FramePacer(SpacingAfter spacing_after, Now now, Wait wait);
    FramePacer(Clock::duration spacing, Now now, Wait wait)
        : FramePacer(fixed(spacing), std::move(now), std::move(wait)) {}

    // Called just before a frame with `opcode` goes to the line: waits what is left of the
    // spacing the last frame needs (nothing before the first) and takes the clock after the wait
    // as this frame's start. Returns how long it asked to wait.
    Clock::duration beforeFrame(std::uint8_t opcode);

    // How long a frame would wait if it came now; zero when it would go at once.
    Clock::duration untilNextFrame() const;

    // Called once the line has let the frame go (a write that returns only when the far end
    // has it, or that waited on a slow line): the next frame's spacing counts from now, so that
    // a frame that left late is not followed at once by the next.
    void afterFrame();

    // A frame with `opcode` that the line sent on its own and the radio has answered just now
    // (the read an open asks): the next frame keeps that frame's spacing from now.
    void frameAnswered(std::uint8_t opcode);

private:
    SpacingAfter spacing_after_;
    Now now_;
    Wait wait_;
    std::optional<Clock::time_point> last_start_;
    Clock::duration last_spacing_{0};
};

}  // namespace platform
