// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include "posix/unique_fd.h"

namespace posix {

// A descriptor for the child process `pid` that poll() reports readable once it has ended, so
// that waiting for its end takes a deadline like any other wait (pidfd_open, Linux 5.3). Empty
// when the system has none; the process is still reaped with waitpid() as before.
UniqueFd processFd(pid_t pid);

}  // namespace posix
