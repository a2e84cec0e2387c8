// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix/process_fd.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace posix {

UniqueFd processFd(pid_t pid) {
    // Called directly: Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
    return UniqueFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
}

}  // namespace posix
