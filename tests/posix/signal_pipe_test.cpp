// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/signal_pipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "posix/deadline.h"

namespace {

using namespace std::chrono_literals;

// Raises real signals in the test process and reads what the handler put on the pipe. The tests
// follow the object from installing its handlers, through draining and a full pipe, to giving the
// signals back. The current handler is asked from the system here, by a sigaction call that
// changes nothing because its new action is null.
void (*disposition(int signal_number))(int) {
    struct sigaction now {};
    sigaction(signal_number, nullptr, &now);
    return now.sa_handler;
}

// The bytes waiting on `fd` once it is readable (within a bound).
std::vector<char> bytesWaiting(int fd) {
    std::vector<char> bytes;
    if (posix::pollOneUntil(fd, POLLIN, posix::Clock::now() + 2s) != 1) return bytes;
    char buf[16];
    // The read end does not block, so the loop ends with -1 once the pipe is empty; on a blocking
    // descriptor it would hang there.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    return bytes;
}

TEST(SignalPipe, EachSignalIsItsNumberOnThePipeAndErrnoIsKept) {
    const posix::SignalPipe pipe({SIGUSR1, SIGUSR2});
    ASSERT_TRUE(pipe.valid());
    errno = EDOM;
    raise(SIGUSR1);
    // raise returns after the handler has run, so the two bytes are already on the pipe in this
    // order.
    raise(SIGUSR2);
    EXPECT_EQ(errno, EDOM);
    EXPECT_EQ(bytesWaiting(pipe.readFd()),
              (std::vector<char>{static_cast<char>(SIGUSR1), static_cast<char>(SIGUSR2)}));
}

TEST(SignalPipe, DrainEmptiesThePipe) {
    posix::SignalPipe pipe({SIGUSR1});
    ASSERT_TRUE(pipe.valid());
    raise(SIGUSR1);
    raise(SIGUSR1);
    pipe.drain();
    EXPECT_EQ(posix::pollOneUntil(pipe.readFd(), POLLIN, posix::Clock::now()), 0);
}

TEST(SignalPipe, ItsReadEndClosesOnExecAndAFullPipeNeverBlocksTheHandler) {
    const posix::SignalPipe pipe({SIGUSR1});
    ASSERT_TRUE(pipe.valid());
    EXPECT_TRUE(fcntl(pipe.readFd(), F_GETFD) & FD_CLOEXEC);
    EXPECT_TRUE(fcntl(pipe.readFd(), F_GETFL) & O_NONBLOCK);
    // A flood of signals fills the pipe and must not hang the handler.
    for (int i = 0; i < 100000; ++i) raise(SIGUSR1);
    // A Linux pipe holds 65536 bytes by default, too few for 100000 signals, so the test asks for
    // some bytes and not for a count.
    EXPECT_FALSE(bytesWaiting(pipe.readFd()).empty());
}

TEST(SignalPipe, RestoringDefaultsAndGoingGiveTheSignalsBack) {
    int read_fd = -1;
    {
        posix::SignalPipe pipe({SIGUSR1, SIGUSR2});
        ASSERT_TRUE(pipe.valid());
        read_fd = pipe.readFd();
        EXPECT_NE(disposition(SIGUSR1), SIG_DFL);
        pipe.restoreDefaults();
        EXPECT_EQ(disposition(SIGUSR1), SIG_DFL);
        EXPECT_EQ(disposition(SIGUSR2), SIG_DFL);
        EXPECT_NE(fcntl(read_fd, F_GETFD), -1) << "the pipe stays open until it goes";
    }
    // The object has gone with its block, and nothing was opened since, so the saved number must
    // be invalid.
    EXPECT_EQ(fcntl(read_fd, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST(SignalPipe, WithoutDescriptorsToSpareItInstallsNothing) {
    // In a child, so that the lowered limit goes with it.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A limit of zero makes each new descriptor fail with EMFILE, while those already open
        // keep working.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        const posix::SignalPipe pipe({SIGUSR1});
        const bool right = !pipe.valid() && pipe.error() == EMFILE && pipe.readFd() == -1 &&
                           disposition(SIGUSR1) == SIG_DFL;
        // _exit leaves at once, so the child does not run on into the remaining tests; its verdict
        // travels in the exit status.
        _exit(right ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
