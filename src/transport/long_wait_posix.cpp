// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "posix/deadline.h"
#include "transport/long_wait.h"

namespace platform {

// Hands each LongWait operation to the posix deadline helpers; the object's own state is the
// notice in Armed, built with its due time and callback.
struct LongWait::Armed {
    posix::LongWaitNotice notice;
};

LongWait::LongWait(Clock::time_point at, std::function<void()> notice)
    : armed_(new Armed{posix::LongWaitNotice(at, std::move(notice))}) {}

// Defaulted here, where Armed is a complete type and can be destroyed.
LongWait::~LongWait() = default;

bool LongWait::given() const { return armed_->notice.given(); }

void LongWait::sleepUntil(Clock::time_point deadline) { posix::sleepUntil(deadline); }

bool LongWait::waitUntil(Clock::time_point deadline,
                         const std::function<bool(Clock::time_point until)>& wait) {
    return posix::waitWithNotices(deadline, wait);
}

}  // namespace platform
