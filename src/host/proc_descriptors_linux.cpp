// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "posix/unique_fd.h"
#include "proc_descriptors.h"

namespace platform::procfs {
namespace {

// Walks the numeric entries of /proc and, for each process, reads the links in its fd folder and
// hands them to a callback one at a time. How one process's walk ended comes back as a Visit, from
// which forEachDescriptor decides which further callback runs and whether the next process is
// looked at. The Descriptor given to the callback only borrows its folder descriptor, entry name
// and target text: they are closed or overwritten as the walk moves on, so a callback must copy
// what it keeps.
bool allDigits(const char* s) {
    if (!*s) return false;
    for (; *s; ++s) {
        if (!std::isdigit(static_cast<unsigned char>(*s))) return false;
    }
    return true;
}

// Owns a directory stream, closed once.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

namespace {

enum class Visit { Done, Stopped, Refused, Gone };

// The descriptors of the one process `pid` (its number as text in `pid_text`).
Visit visitProcess(pid_t pid, const char* pid_text,
                   const std::function<bool(const Descriptor&)>& visit) {
    const std::string fd_dir = std::string("/proc/") + pid_text + "/fd";
    // EACCES for another user's process is the rule, ENOENT for one that just ended.
    posix::UniqueFd dir_fd(::open(fd_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a permission error counts as Refused; other failures, such as running out of
    // descriptors, count as Gone and are passed over without a callback.
    if (!dir_fd) return errno == EACCES || errno == EPERM ? Visit::Refused : Visit::Gone;
    // The stream takes a descriptor of its own; the one kept serves fstatat on the way.
    posix::UniqueFd for_stream(::fcntl(dir_fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!for_stream) return Visit::Gone;
    std::unique_ptr<DIR, DirCloser> fds(fdopendir(for_stream.get()));
    if (!fds) return Visit::Gone;
    // From here closedir closes this descriptor, so for_stream must give it up or it would be
    // closed twice.
    for_stream.release();
    std::string target;
    while (const dirent* entry = readdir(fds.get())) {
        if (!allDigits(entry->d_name)) continue;
        char link[512];
        // readlinkat writes no terminating zero, so the target is built from the count; one longer
        // than 511 bytes is cut there.
        const ssize_t n = readlinkat(dir_fd.get(), entry->d_name, link, sizeof link - 1);
        if (n <= 0) continue;
        target.assign(link, static_cast<std::size_t>(n));
        if (!visit(Descriptor{pid, dir_fd.get(), entry->d_name, target})) return Visit::Stopped;
    }
    return Visit::Done;
}

}  // namespace

void forEachDescriptor(const std::function<bool(const Descriptor&)>& visit,
                       const std::function<void(pid_t)>& done_with,
                       const std::function<void(pid_t)>& refused) {
    std::unique_ptr<DIR, DirCloser> proc(opendir("/proc"));
    if (!proc) return;
    while (const dirent* process = readdir(proc.get())) {
        if (!allDigits(process->d_name)) continue;
        const pid_t pid = static_cast<pid_t>(std::strtol(process->d_name, nullptr, 10));
        const Visit visited = visitProcess(pid, process->d_name, visit);
        if (visited == Visit::Refused && refused) refused(pid);
        if (visited == Visit::Refused || visited == Visit::Gone) continue;
        // A process at which the visit stopped still gets its done_with before the walk ends.
        if (done_with) done_with(pid);
        if (visited == Visit::Stopped) return;
    }
}

void forEachDescriptorOf(pid_t pid, const std::function<bool(const Descriptor&)>& visit) {
    visitProcess(pid, std::to_string(pid).c_str(), visit);
}

std::string programOf(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/comm";
    posix::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return {};
    char buf[64];
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n <= 0) return {};
    std::string name(buf, static_cast<std::size_t>(n));
    while (!name.empty() && (name.back() == '\n' || name.back() == '\0')) name.pop_back();
    return name;
}

}  // namespace platform::procfs
