// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtual_rig.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "line_check.h"
#include "posix/deadline.h"
#include "pty/pseudo_terminal.h"

namespace virtualrig {
namespace {

// While no program has the port open, the master reports a hang-up at once on every poll; look
// again this often instead of spinning.
constexpr std::chrono::milliseconds kHungUpPoll{10};
// A wait with nothing due still ends this often; the loop then simply waits again.
constexpr std::chrono::hours kIdleWait{1};

std::string clockText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    return buf;
}

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

VirtualRig::VirtualRig(const RigOptions& options, std::FILE* out)
    : options_(options), out_(out), session_(options.model, options.meters, options.acknowledge) {
    // A program that applies no line settings of its own finds the system's rate and stop bits,
    // and is then told so.
    pty::RawPair pair = pty::openRaw();
    master_fd_.reset(pair.master_fd);
    port_path_ = std::move(pair.slave_path);
    if (!options_.link_path.empty()) makeLink();  // a failure still closes the master
}

VirtualRig::~VirtualRig() {
    if (link_made_) {
        char target[256] = {};
        const ssize_t n = readlink(options_.link_path.c_str(), target, sizeof target - 1);
        if (n > 0 && port_path_ == std::string(target, static_cast<std::size_t>(n))) {
            ::unlink(options_.link_path.c_str());
        }
    }
}

void VirtualRig::makeLink() {
    const std::string& path = options_.link_path;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        // A link left by an earlier run is replaced; anything else is the user's and stays.
        if (!S_ISLNK(st.st_mode)) {
            throw std::runtime_error(path + " exists and is not a link: left as it is");
        }
        if (::unlink(path.c_str()) != 0) {
            throw std::runtime_error(systemError("cannot replace the link " + path));
        }
    }
    if (::symlink(port_path_.c_str(), path.c_str()) != 0) {
        throw std::runtime_error(systemError("cannot make the link " + path));
    }
    link_made_ = true;
}

int VirtualRig::run(int stop_fd, int input_fd) {
    const char* model = options_.model == Model::Ft817 ? "FT-817" : "FT-857";
    std::fprintf(out_, "%s\n", port_path_.c_str());
    std::fprintf(out_,
                 "Virtual %s at %d baud, 8 data bits, no parity, 2 stop bits. Open the port "
                 "above%s%s in the panel at %d baud. Ctrl+C stops.\n",
                 model, options_.baud, link_made_ ? " or " : "",
                 link_made_ ? options_.link_path.c_str() : "", options_.baud);
    printState("ready");

    while (!done_) {
        // Just past a frame's deadline, so that the frame has expired when the wait ends.
        const auto now = Clock::now();
        const auto due = session_.deadline();
        auto until = due ? *due + std::chrono::milliseconds(1) : now + kIdleWait;
        if (hung_up_) until = std::min(until, now + kHungUpPoll);
        // The port's place is taken by the input when no program has the port open.
        pollfd fds[3] = {
            {stop_fd, POLLIN, 0}, {input_fd, POLLIN, 0}, {master_fd_.get(), POLLIN, 0}};
        const int polled = posix::pollUntil(fds, hung_up_ ? 2 : 3, until);
        if (polled < 0) {
            std::fprintf(stderr, "tessaly-virtual-rig: %s\n", systemError("poll").c_str());
            return 1;
        }
        if (polled > 0 && fds[0].revents != 0) break;
        if (polled > 0 && fds[1].revents != 0) readInput(input_fd);
        readPort();
        if (const auto dropped = session_.expire(Clock::now())) report(*dropped);
    }
    const long frames = session_.frames();
    print("stopped after " + std::to_string(frames) + (frames == 1 ? " frame" : " frames"));
    return 0;
}

void VirtualRig::readInput(int& input_fd) {
    char buf[256];
    const ssize_t n = ::read(input_fd, buf, sizeof buf);
    if (n <= 0) {
        // The end of the input (or a terminal gone) leaves the meters as they are.
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) input_fd = -1;
        return;
    }
    input_.append(buf, static_cast<std::size_t>(n));
    for (std::size_t eol; (eol = input_.find('\n')) != std::string::npos;) {
        const std::string line = input_.substr(0, eol);
        input_.erase(0, eol + 1);
        if (line.empty()) continue;
        Meters meters = session_.state().meters();
        if (const auto problem = set_meter(line, meters)) {
            print("warning: " + *problem);
        } else {
            session_.state().setMeters(meters);
            print("meters: S-meter " + std::to_string(meters.s_meter) + ", power " +
                  std::to_string(meters.power) + ", SWR " + std::to_string(meters.swr) + ", ALC " +
                  std::to_string(meters.alc) + ", modulation " + std::to_string(meters.mod));
        }
    }
    // A line that never ends is not a meter setting.
    if (input_.size() > 1024) input_.clear();
}

void VirtualRig::readPort() {
    for (;;) {
        short revents = 0;
        if (posix::pollOneUntil(master_fd_.get(), POLLIN, posix::Clock::now(), &revents) < 0)
            return;
        if (revents & POLLIN) {
            hung_up_ = false;
            std::uint8_t buf[256];
            const ssize_t n = ::read(master_fd_.get(), buf, sizeof buf);
            if (n > 0) {
                termios tio{};
                const std::vector<std::string> problems = tcgetattr(master_fd_.get(), &tio) == 0
                                                              ? line_problems(tio, options_.baud)
                                                              : std::vector<std::string>{};
                const auto replies =
                    session_.feed(buf, static_cast<std::size_t>(n), Clock::now(), problems);
                for (const auto& reply : replies) {
                    report(reply);
                    if (done_) return;
                }
                continue;
            }
            if (n < 0 && errno == EIO) onHangUp();
            return;
        }
        if (revents & (POLLHUP | POLLERR)) {
            onHangUp();
        } else {
            hung_up_ = false;
        }
        return;
    }
}

void VirtualRig::onHangUp() {
    if (!hung_up_ && answered_since_open_) forgetStaleAnswers();
    hung_up_ = true;
}

void VirtualRig::forgetStaleAnswers() {
    // A real serial port loses what arrives while it is closed; a pseudo-terminal keeps it for the
    // next program that opens it, which would read our old answers as new ones. The moment's hold
    // on the slave does not make us a second program on the port to the panel's look for holders:
    // we hold its master, the line's other end.
    const posix::UniqueFd fd(
        ::open(port_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd) tcflush(fd.get(), TCIFLUSH);
    answered_since_open_ = false;
}

void VirtualRig::report(const RigSession::Reply& reply) {
    if (!reply.answer.empty()) answer(reply.answer);
    for (const std::string& warning : reply.warnings) print("warning: " + warning);
    if (reply.line.empty()) return;  // a drop: its warning says it all
    printState(reply.line);
    if (options_.frame_limit > 0 && session_.frames() >= options_.frame_limit) done_ = true;
}

void VirtualRig::answer(const std::vector<std::uint8_t>& bytes) {
    // The port is open (a frame just came); a full queue on the other side loses the answer, as
    // a real line would.
    if (::write(master_fd_.get(), bytes.data(), bytes.size()) > 0) answered_since_open_ = true;
}

void VirtualRig::print(const std::string& text) {
    std::fprintf(out_, "%s  %s\n", clockText().c_str(), text.c_str());
    if (std::fflush(out_) != 0 || std::ferror(out_)) done_ = true;  // nobody reads us any more
}

void VirtualRig::printState(const std::string& head) {
    print(head + "  | " + session_.state().describe());
    if (options_.state_lines) {
        std::fprintf(out_, "state %s frames=%ld\n", session_.state().keyValues().c_str(),
                     session_.frames());
        if (std::fflush(out_) != 0 || std::ferror(out_)) done_ = true;
    }
}

}  // namespace virtualrig
