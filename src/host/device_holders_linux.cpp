// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/device_holders.h"
#include "posix/unique_fd.h"
#include "proc_descriptors.h"

namespace platform {

namespace {

// The slaves of Unix 98 pseudo-terminals (/dev/pts/N) have majors 136 to 143, N counted on
// through them; the master multiplexer /dev/ptmx is 5:2.
constexpr unsigned kFirstPtySlaveMajor = 136;
constexpr unsigned kLastPtySlaveMajor = 143;

long ptyIndexOf(dev_t rdev) {
    const unsigned ma = major(rdev);
    if (ma < kFirstPtySlaveMajor || ma > kLastPtySlaveMajor) return -1;
    return static_cast<long>((ma - kFirstPtySlaveMajor) * 256 + minor(rdev));
}

// The pseudo-terminal a master descriptor belongs to ("tty-index:" in its fdinfo, on kernels
// that show it); -1 when not shown.
long masterIndexOf(pid_t pid, const char* fd_name) {
    const std::string path = "/proc/" + std::to_string(pid) + "/fdinfo/" + fd_name;
    posix::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return -1;
    char buf[512];
    const ssize_t n = ::read(fd.get(), buf, sizeof buf - 1);
    if (n <= 0) return -1;
    buf[n] = '\0';
    const char* at = std::strstr(buf, "tty-index:");
    if (!at) return -1;
    char* end = nullptr;
    const long index = std::strtol(at + std::strlen("tty-index:"), &end, 10);
    return end == at + std::strlen("tty-index:") ? -1 : index;
}

// The class /sys files a character device under ("tty", "mem", "sound"); empty where it names
// none.
std::string classOfCharDevice(dev_t rdev) {
    const std::string link = "/sys/dev/char/" + std::to_string(major(rdev)) + ":" +
                             std::to_string(minor(rdev)) + "/subsystem";
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) return {};
    const std::string path(target, static_cast<std::size_t>(n));
    return path.substr(path.rfind('/') + 1);
}

// Linux's fixed major number of its memory devices (Documentation/admin-guide/devices.txt).
constexpr unsigned kMemoryDevicesMajor = 1;

bool sysShowsCharDevices() {
    struct stat st {};
    return ::stat("/sys/dev/char", &st) == 0 && S_ISDIR(st.st_mode);
}

DeviceKind kindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return DeviceKind::File;
    if (S_ISDIR(st.st_mode)) return DeviceKind::Folder;
    if (!S_ISCHR(st.st_mode)) return DeviceKind::Other;
    if (ptyIndexOf(st.st_rdev) >= 0) return DeviceKind::Terminal;
    const std::string device_class = classOfCharDevice(st.st_rdev);
    if (device_class == "tty") return DeviceKind::Terminal;
    if (device_class.empty() && !sysShowsCharDevices()) {
        // No /sys to ask (a chroot, some containers): Linux's memory devices (major 1: null,
        // zero, full, random, urandom, kmsg) are never terminals; the open decides the rest.
        return major(st.st_rdev) == kMemoryDevicesMajor ? DeviceKind::OtherDevice
                                                        : DeviceKind::Terminal;
    }
    return DeviceKind::OtherDevice;
}

}  // namespace

DeviceKind deviceKindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return DeviceKind::Missing;
    return kindOf(st);
}

std::vector<DeviceHolder> findDeviceHolders(const std::string& device_path) {
    return checkDeviceHolders(device_path).holders;
}

HolderCheck checkDeviceHolders(const std::string& device_path) {
    HolderCheck check;
    std::vector<DeviceHolder>& holders = check.holders;
    struct stat device {};
    if (::stat(device_path.c_str(), &device) != 0 || kindOf(device) != DeviceKind::Terminal) {
        return check;
    }
    const long pty_index = ptyIndexOf(device.st_rdev);
    const dev_t ptmx = makedev(5, 2);

    bool holds = false;
    bool holds_master = false;
    procfs::forEachDescriptor(
        [&](const procfs::Descriptor& d) {
            // Device nodes live under /dev; anything else (sockets, pipes, files, which on a
            // network file system could hang a stat) is passed over unlooked at.
            if (d.target.compare(0, 5, "/dev/") != 0) return true;
            struct stat st {};
            if (fstatat(d.dir_fd, d.fd_name, &st, 0) != 0 || !S_ISCHR(st.st_mode)) return true;
            // Each mount of the pseudo-terminal file system (a container's, a chroot's) counts
            // its own /dev/pts/0 on: there the same numbers name another line.
            if (st.st_rdev == device.st_rdev && (pty_index < 0 || st.st_dev == device.st_dev)) {
                holds = true;
            } else if (pty_index >= 0 && st.st_rdev == ptmx &&
                       masterIndexOf(d.pid, d.fd_name) == pty_index) {
                holds_master = true;
            }
            return true;
        },
        [&](pid_t pid) {
            if (holds && !holds_master) holders.push_back({pid, procfs::programOf(pid)});
            holds = false;
            holds_master = false;
        },
        [&](pid_t pid) {
            check.unchecked.push_back({pid, procfs::programOf(pid)});
        });
    return check;
}

}  // namespace platform
