#include "rig_line.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

RigLine::RigLine(const std::string& port, const Settings& settings) {
    fd_ = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open " + port);
    apply(settings);
}

RigLine::~RigLine() { ::close(fd_); }

void RigLine::apply(const Settings& settings) {
    termios tio{};
    tcgetattr(fd_, &tio);
    cfmakeraw(&tio);
    cfsetispeed(&tio, settings.speed);
    cfsetospeed(&tio, settings.speed);
    tio.c_cflag &= ~(CSIZE | CSTOPB | PARENB);
    tio.c_cflag |= settings.data_bits;
    if (settings.two_stop_bits) tio.c_cflag |= CSTOPB;
    if (settings.parity) tio.c_cflag |= PARENB;
    if (tcsetattr(fd_, TCSANOW, &tio) != 0) throw std::runtime_error("tcsetattr failed");
}

void RigLine::write(const std::vector<std::uint8_t>& bytes) {
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("write to the rig's port failed");
    }
}

std::vector<std::uint8_t> RigLine::read(std::size_t count, std::chrono::milliseconds timeout) {
    std::vector<std::uint8_t> out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd pfd{fd_, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0) break;
        std::uint8_t buf[256];
        const ssize_t n = ::read(fd_, buf, std::min(sizeof buf, count - out.size()));
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

std::vector<std::uint8_t> RigLine::drain(std::chrono::milliseconds quiet) {
    std::vector<std::uint8_t> out;
    for (;;) {
        const auto chunk = read(4096, quiet);
        if (chunk.empty()) return out;
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
}

}  // namespace e2e
