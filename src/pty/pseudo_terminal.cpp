// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pty/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "posix/deadline.h"
#include "pty/fd_reading.h"

namespace pty {

RawPair openRaw() {
    int master_fd = -1;
    int slave_fd = -1;
    char name[256] = {};
    if (openpty(&master_fd, &slave_fd, name, nullptr, nullptr) != 0) {
        throw std::runtime_error(std::string("cannot open a pseudo-terminal: ") +
                                 std::strerror(errno));
    }
    termios tio{};
    tcgetattr(slave_fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave_fd, TCSANOW, &tio);
    // No hold on the slave: whoever opens it is its only user, so its close reaches the master.
    ::close(slave_fd);
    fcntl(master_fd, F_SETFL, fcntl(master_fd, F_GETFL) | O_NONBLOCK);
    fcntl(master_fd, F_SETFD, FD_CLOEXEC);
    return {master_fd, name};
}

PseudoTerminal::PseudoTerminal() {
    RawPair pair = openRaw();
    master_fd_.reset(pair.master_fd);
    slave_path_ = std::move(pair.slave_path);
}

// The slave side first, then the master, as before: the line then vanishes with no hold left.
PseudoTerminal::~PseudoTerminal() {
    extra_slave_fd_.reset();
    closeMaster();
}

std::vector<std::uint8_t> PseudoTerminal::read(std::size_t count,
                                               std::chrono::milliseconds timeout) {
    return readFor(master_fd_.get(), count, timeout);
}

std::vector<std::uint8_t> PseudoTerminal::drain(std::chrono::milliseconds quiet) {
    return drainFor(master_fd_.get(), quiet);
}

termios PseudoTerminal::lineSettings() const {
    termios tio{};
    if (tcgetattr(master_fd_.get(), &tio) != 0) throw std::runtime_error("tcgetattr failed");
    return tio;
}

bool PseudoTerminal::peerHungUp(std::chrono::milliseconds timeout) const {
    // Looked at in short slices: bytes waiting wake the poll too, and the hang-up may come later.
    const auto deadline = posix::Clock::now() + timeout;
    while (posix::Clock::now() < deadline) {
        short revents = 0;
        const auto slice = std::min(deadline, posix::Clock::now() + std::chrono::milliseconds(20));
        if (posix::pollOneUntil(master_fd_.get(), POLLIN, slice, &revents) > 0 &&
            (revents & POLLHUP)) {
            return true;
        }
    }
    return false;
}

int PseudoTerminal::openSlave() {
    if (!extra_slave_fd_) {
        extra_slave_fd_.reset(
            ::open(slave_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!extra_slave_fd_) throw std::runtime_error("cannot open the slave side");
    }
    return extra_slave_fd_.get();
}

void PseudoTerminal::closeMaster() { master_fd_.reset(); }

}  // namespace pty
