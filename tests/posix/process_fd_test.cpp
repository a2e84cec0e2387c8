// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/process_fd.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "posix/deadline.h"

namespace {

using namespace std::chrono_literals;

// Forks a child that sleeps until it is killed, and checks that its descriptor is quiet before the
// end and readable after it.
TEST(ProcessFd, TurnsReadableWhenTheChildEndsAndLeavesItToBeReaped) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        pause();
        _exit(0);
    }
    const posix::UniqueFd ended = posix::processFd(child);
    ASSERT_TRUE(ended.valid());
    EXPECT_EQ(posix::pollOneUntil(ended.get(), POLLIN, posix::Clock::now()), 0) << "still runs";

    kill(child, SIGTERM);
    EXPECT_EQ(posix::pollOneUntil(ended.get(), POLLIN, posix::Clock::now() + 10s), 1);
    int status = 0;
    // WNOHANG returns the child only if it has ended and nobody has reaped it, so this shows that
    // waiting on the descriptor left the status in place.
    ASSERT_EQ(waitpid(child, &status, WNOHANG), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

}  // namespace
