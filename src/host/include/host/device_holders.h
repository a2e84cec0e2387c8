// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What a path names, as far as a serial line goes, told from the file system alone: nothing is
// opened, since opening a serial port raises its modem lines.
enum class DeviceKind {
    Missing,      // nothing there (or not reachable)
    Terminal,     // a character device the system files as a terminal: a serial port, a USB or
                  // Bluetooth adapter's, a pseudo-terminal's slave
    OtherDevice,  // a character device that is no terminal (/dev/null, /dev/zero, a sound card)
    File,         // a regular file
    Folder,       // a directory
    Other,        // a named pipe, a socket, a block device
};
// Linux: the device's class in /sys (/sys/dev/char/MAJOR:MINOR/subsystem is "tty"), and the
// majors of the pseudo-terminal slaves, which /sys does not list; where /sys shows no
// character devices at all (a container without it), every character device counts as a
// terminal and the open tells.
DeviceKind deviceKindOf(const std::string& path);

// A process of this machine that has a device open.
struct DeviceHolder {
    std::int64_t pid = 0;  // the system's process number
    std::string program;   // its command name (/proc/PID/comm), empty where unreadable
};

// The processes that have the character device at `device_path` open, as far as this user may
// see them: another program may hold a serial port without a lock file or exclusive mode
// (Hamlib's rigctld does), and what the panel wrote would then run into its conversation with
// the radio. Not a holder: a process that also holds the master side of the pseudo-terminal
// whose slave `device_path` is (the line's own other end, such as a virtual radio or a test
// reading what was written), where the system tells which pseudo-terminal a master belongs to.
// Linux: the descriptors under /proc that may be read (other users' processes usually may not);
// elsewhere none are found. Empty when `device_path` is no terminal (deviceKindOf): whoever
// holds /dev/null holds no serial port.
std::vector<DeviceHolder> findDeviceHolders(const std::string& device_path);

// The same, with what the look could not see.
struct HolderCheck {
    std::vector<DeviceHolder> holders;
    // Processes whose descriptors this user may not read (other users', such as a rigctld run
    // as a system service): any of them could hold the port unseen.
    std::vector<DeviceHolder> unchecked;
};
HolderCheck checkDeviceHolders(const std::string& device_path);

}  // namespace platform
