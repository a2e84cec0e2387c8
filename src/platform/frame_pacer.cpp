// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_pacer.h"

#include <utility>

#include "posix/deadline.h"

namespace platform {

FramePacer::FramePacer(Clock::duration spacing)
    : FramePacer(
          spacing, [] { return Clock::now(); },
          // A wait the window's busy pointer sees (posix::LongWaitNotice).
          [](Clock::duration d) { posix::sleepUntil(Clock::now() + d); }) {}

FramePacer::FramePacer(Clock::duration spacing, Now now, Wait wait)
    : spacing_(spacing), now_(std::move(now)), wait_(std::move(wait)) {}

FramePacer::Clock::duration FramePacer::beforeFrame() {
    Clock::duration waited{0};
    if (last_start_) {
        const Clock::duration since = now_() - *last_start_;
        if (since < spacing_) {
            // A clock that went back (it cannot, being steady) still waits no more than spacing.
            waited = since < Clock::duration::zero() ? spacing_ : spacing_ - since;
            wait_(waited);
        }
    }
    // The clock after the wait, not the time the wait aimed at: a wait that overran moves the
    // next frame's earliest start with it.
    last_start_ = now_();
    return waited;
}

}  // namespace platform
