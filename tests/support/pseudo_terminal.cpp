#include "pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <stdexcept>

#include "fd_reading.h"

namespace testsupport {

PseudoTerminal::PseudoTerminal() {
    int slave_fd = -1;
    char name[256] = {};
    if (openpty(&master_fd_, &slave_fd, name, nullptr, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    slave_path_ = name;
    // Raw, so the line discipline passes every byte as written (no CR/LF mapping, no echo).
    termios tio{};
    tcgetattr(slave_fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave_fd, TCSANOW, &tio);
    // Keep no hold on the slave: the program under test is its only user, so its close shows
    // as a hang-up on the master.
    ::close(slave_fd);
    fcntl(master_fd_, F_SETFL, fcntl(master_fd_, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() {
    if (extra_slave_fd_ >= 0) ::close(extra_slave_fd_);
    closeMaster();
}

std::vector<std::uint8_t> PseudoTerminal::read(std::size_t count,
                                               std::chrono::milliseconds timeout) {
    return readFor(master_fd_, count, timeout);
}

std::vector<std::uint8_t> PseudoTerminal::drain(std::chrono::milliseconds quiet) {
    return drainFor(master_fd_, quiet);
}

termios PseudoTerminal::lineSettings() const {
    termios tio{};
    if (tcgetattr(master_fd_, &tio) != 0) throw std::runtime_error("tcgetattr failed");
    return tio;
}

bool PseudoTerminal::peerHungUp(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd pfd{master_fd_, POLLIN, 0};
        if (poll(&pfd, 1, 20) > 0 && (pfd.revents & POLLHUP)) return true;
    }
    return false;
}

int PseudoTerminal::openSlave() {
    if (extra_slave_fd_ < 0) {
        extra_slave_fd_ = ::open(slave_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (extra_slave_fd_ < 0) throw std::runtime_error("cannot open the slave side");
    }
    return extra_slave_fd_;
}

void PseudoTerminal::closeMaster() {
    if (master_fd_ >= 0) {
        ::close(master_fd_);
        master_fd_ = -1;
    }
}

}  // namespace testsupport
