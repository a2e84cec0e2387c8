// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/signal_pipe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace posix {
namespace {

// Read by the handler, so a lock-free sig_atomic_t, set before the handler is installed.
volatile sig_atomic_t g_write_fd = -1;

void onSignal(int signal_number) {
    // errno belongs to whatever the signal interrupted.
    const int saved_errno = errno;
    // Linux signal numbers end at 64, so one fits in a byte.
    const char byte = static_cast<char>(signal_number);
    if (g_write_fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(g_write_fd, &byte, 1);
    }
    errno = saved_errno;
}

void setDisposition(const std::vector<int>& signals, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Many interrupted system calls then resume by themselves; poll() still fails with EINTR,
    // which pollUntil() handles.
    action.sa_flags = SA_RESTART;
    for (const int signal_number : signals) ::sigaction(signal_number, &action, nullptr);
}

bool prepare(int fd) {
    // The present status flags are read first so that O_NONBLOCK is added to them rather than
    // replacing them.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0 &&
           ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signals) : signals_(signals) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error_ = errno;
        return;
    }
    // Local owners close both ends on the early return below, while the members stay empty and
    // valid() stays false.
    UniqueFd read_end(fds[0]);
    UniqueFd write_end(fds[1]);
    if (!prepare(read_end.get()) || !prepare(write_end.get())) {
        error_ = errno;
        return;
    }
    read_end_ = std::move(read_end);
    write_end_ = std::move(write_end);
    g_write_fd = write_end_.get();
    setDisposition(signals_, &onSignal);
}

SignalPipe::~SignalPipe() {
    if (!valid()) return;
    // The handler must be gone before the members close the pipe, or a signal could write to a
    // closed or reused descriptor number.
    restoreDefaults();
    g_write_fd = -1;
}

void SignalPipe::drain() {
    char bytes[16];
    // An empty pipe ends the loop because the read end is non-blocking; a blocking one would hang
    // here.
    while (valid() && ::read(read_end_.get(), bytes, sizeof bytes) > 0) {
    }
}

void SignalPipe::restoreDefaults() {
    if (valid()) setDisposition(signals_, SIG_DFL);
}

}  // namespace posix
