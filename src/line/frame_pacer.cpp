// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/frame_pacer.h"

#include <utility>

#include "cat/chart.h"
#include "transport/long_wait.h"

namespace platform {

FramePacer::SpacingAfter FramePacer::chart() {
    return [](std::uint8_t opcode) -> Clock::duration { return cat::panel_spacing_after(opcode); };
}

FramePacer::SpacingAfter FramePacer::fixed(Clock::duration spacing) {
    return [spacing](std::uint8_t) { return spacing; };
}

FramePacer::FramePacer(SpacingAfter spacing_after)
    : FramePacer(
          std::move(spacing_after), [] { return Clock::now(); },
          // A wait the window's busy pointer sees (LongWait).
          [](Clock::duration d) { LongWait::sleepUntil(Clock::now() + d); }) {}

FramePacer::FramePacer(SpacingAfter spacing_after, Now now, Wait wait)
    : spacing_after_(std::move(spacing_after)), now_(std::move(now)), wait_(std::move(wait)) {}

FramePacer::Clock::duration FramePacer::untilNextFrame() const {
    if (!last_start_) return Clock::duration::zero();
    const Clock::duration since = now_() - *last_start_;
    // A clock that went back (it cannot, being steady) still waits no more than the spacing.
    if (since < Clock::duration::zero()) return last_spacing_;
    return since < last_spacing_ ? last_spacing_ - since : Clock::duration::zero();
}

FramePacer::Clock::duration FramePacer::beforeFrame(std::uint8_t opcode) {
    const Clock::duration waited = untilNextFrame();
    if (waited > Clock::duration::zero()) wait_(waited);
    // The clock after the wait, not the time the wait aimed at: a wait that overran moves the
    // next frame's earliest start with it.
    last_start_ = now_();
    last_spacing_ = spacing_after_(opcode);
    return waited;
}

void FramePacer::afterFrame() { last_start_ = now_(); }

void FramePacer::frameAnswered(std::uint8_t opcode) {
    last_start_ = now_();
    last_spacing_ = spacing_after_(opcode);
}

}  // namespace platform
