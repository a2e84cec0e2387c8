// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace platform::procfs {

// One open descriptor of a process, as /proc shows it.
struct Descriptor {
    pid_t pid;
    int dir_fd;                 // /proc/PID/fd, open while the visit runs (for fstatat)
    const char* fd_name;        // the descriptor's number, as its entry's name
    const std::string& target;  // where its link points: a path, "socket:[INODE]", "pipe:[...]"
};

// Visits every descriptor of every process whose /proc/PID/fd this user may read, process by
// process; `visit` returns false to stop. `done_with(pid)` runs after each process's last
// descriptor. Processes that go on the way are passed over; `refused(pid)` is told of each one
// whose descriptors this user may not read (another user's, as a rule). Linux only.
void forEachDescriptor(const std::function<bool(const Descriptor&)>& visit,
                       const std::function<void(pid_t)>& done_with = {},
                       const std::function<void(pid_t)>& refused = {});

// The same for the one process `pid`, where this user may read its descriptors.
void forEachDescriptorOf(pid_t pid, const std::function<bool(const Descriptor&)>& visit);

// /proc/PID/comm without its line feed; empty where it cannot be read.
std::string programOf(pid_t pid);

}  // namespace platform::procfs
