// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notice a thread gets when one of its waits runs long (the window's busy pointer): given
// once a wait reaches its time, never for a wait that ends sooner, and the wait itself still
// ends as asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "posix/deadline.h"
#include "posix/unique_fd.h"

namespace {

using namespace std::chrono_literals;
using posix::Clock;
using posix::LongWaitNotice;

TEST(LongWaitNotice, IsGivenOnceAWaitReachesItsTime) {
    const struct {
        const char* what;
        std::chrono::milliseconds notice_after;
        std::chrono::milliseconds wait;
        bool readable;  // the wait is for a pipe that has a byte at once
        int given;
    } cases[] = {
        {"a sleep past the time", 40ms, 150ms, false, 1},
        {"two sleeps past it: still once", 40ms, 150ms, false, 1},
        {"a sleep that ends first", 300ms, 20ms, false, 0},
        {"a wait the descriptor ends at once", 40ms, 1000ms, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int given = 0;
        const Clock::time_point start = Clock::now();
        const LongWaitNotice notice(start + c.notice_after, [&] {
            ++given;
            // Given at its time, not before.
            EXPECT_GE(Clock::now() - start, c.notice_after);
        });
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        const posix::UniqueFd read_end(pipe_fds[0]), write_end(pipe_fds[1]);
        if (c.readable) {
            ASSERT_EQ(::write(write_end.get(), "x", 1), 1);
            EXPECT_EQ(posix::pollOneUntil(read_end.get(), POLLIN, start + c.wait), 1);
        } else {
            posix::sleepUntil(start + c.wait);
            // The wait ran its whole time, the notice in the middle of it.
            EXPECT_GE(Clock::now() - start, c.wait);
            if (std::string(c.what).find("two") == 0) posix::sleepUntil(Clock::now() + c.wait);
        }
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(notice.given(), c.given > 0);
    }
}

TEST(LongWaitNotice, NestedNoticesAreEachGivenAtTheirTime) {
    std::vector<std::string> order;
    const Clock::time_point start = Clock::now();
    const LongWaitNotice outer(start + 80ms, [&] { order.push_back("outer"); });
    {
        const LongWaitNotice inner(start + 30ms, [&] { order.push_back("inner"); });
        posix::sleepUntil(start + 50ms);
        EXPECT_EQ(order, std::vector<std::string>{"inner"});
    }
    // The inner one gone, the outer one is still watched.
    posix::sleepUntil(start + 120ms);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
}

TEST(LongWaitNotice, ANoticeThatFailsLeavesTheWaitAsItWas) {
    const Clock::time_point start = Clock::now();
    const LongWaitNotice notice(start + 10ms, [] { throw std::runtime_error("no cursor"); });
    posix::sleepUntil(start + 60ms);
    EXPECT_TRUE(notice.given());
    EXPECT_GE(Clock::now() - start, 60ms);
}

}  // namespace
