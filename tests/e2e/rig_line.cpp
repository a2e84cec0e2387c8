// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig_line.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stdexcept>

#include "pty/fd_reading.h"

namespace e2e {

RigLine::RigLine(const std::string& port, const Settings& settings) {
    // O_NOCTTY keeps the port from becoming the test's controlling terminal; O_NONBLOCK keeps the
    // open from waiting for a carrier.
    fd_.reset(::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd_) throw std::runtime_error("cannot open " + port);
    apply(settings);
}

RigLine::~RigLine() = default;

void RigLine::apply(const Settings& settings) {
    termios tio{};
    tcgetattr(fd_.get(), &tio);
    // Raw mode stops echo, line editing and byte translation. It also sets eight bits without
    // parity, so the caller's settings must come after it.
    cfmakeraw(&tio);
    cfsetispeed(&tio, settings.speed);
    cfsetospeed(&tio, settings.speed);
    // CSIZE is a mask of several bits: left uncleared, CS7 ORed onto CS8 would still read as CS8.
    tio.c_cflag &= ~(CSIZE | CSTOPB | PARENB);
    tio.c_cflag |= settings.data_bits;
    if (settings.two_stop_bits) tio.c_cflag |= CSTOPB;
    if (settings.parity) tio.c_cflag |= PARENB;
    if (tcsetattr(fd_.get(), TCSANOW, &tio) != 0) throw std::runtime_error("tcsetattr failed");
}

void RigLine::write(const std::vector<std::uint8_t>& bytes) {
    // A short write throws as well; the rest is not retried.
    if (::write(fd_.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("write to the rig's port failed");
    }
}

std::vector<std::uint8_t> RigLine::read(std::size_t count, std::chrono::milliseconds timeout) {
    return pty::readFor(fd_.get(), count, timeout);
}

std::vector<std::uint8_t> RigLine::drain(std::chrono::milliseconds quiet) {
    return pty::drainFor(fd_.get(), quiet);
}

std::size_t RigLine::waiting() const {
    int count = 0;
    // FIONREAD counts the bytes without taking them, so a later read still gets them.
    if (ioctl(fd_.get(), FIONREAD, &count) != 0) throw std::runtime_error("FIONREAD failed");
    return static_cast<std::size_t>(count);
}

}  // namespace e2e
