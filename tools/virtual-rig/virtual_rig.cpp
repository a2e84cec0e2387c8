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
#include "pty/pseudo_terminal.h"

namespace virtualrig {
namespace {

// While no program has the port open, the master reports a hang-up at once on every poll; look
// again this often instead of spinning.
constexpr int kHungUpPollMs = 10;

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

std::string join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

}  // namespace

VirtualRig::VirtualRig(const RigOptions& options, std::FILE* out) : options_(options), out_(out) {
    // A program that applies no line settings of its own finds the system's rate and stop bits,
    // and is then told so.
    pty::RawPair pair = pty::openRaw();
    master_fd_ = pair.master_fd;
    port_path_ = std::move(pair.slave_path);
    if (!options_.link_path.empty()) {
        try {
            makeLink();
        } catch (...) {
            ::close(master_fd_);
            throw;
        }
    }
}

VirtualRig::~VirtualRig() {
    if (link_made_) {
        char target[256] = {};
        const ssize_t n = readlink(options_.link_path.c_str(), target, sizeof target - 1);
        if (n > 0 && port_path_ == std::string(target, static_cast<std::size_t>(n))) {
            ::unlink(options_.link_path.c_str());
        }
    }
    if (master_fd_ >= 0) ::close(master_fd_);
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

int VirtualRig::run(int stop_fd) {
    std::fprintf(out_, "%s\n", port_path_.c_str());
    std::fprintf(out_,
                 "Virtual FT-857 at %d baud, 8 data bits, no parity, 2 stop bits. Open the port "
                 "above%s%s in the panel at %d baud. Ctrl+C stops.\n",
                 options_.baud, link_made_ ? " or " : "",
                 link_made_ ? options_.link_path.c_str() : "", options_.baud);
    printState("ready");

    while (!done_) {
        int timeout_ms = -1;
        if (const auto due = assembler_.deadline()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now());
            timeout_ms = static_cast<int>(std::max<std::int64_t>(left.count(), 0)) + 1;
        }
        if (hung_up_) {
            timeout_ms = timeout_ms < 0 ? kHungUpPollMs : std::min(timeout_ms, kHungUpPollMs);
        }
        pollfd fds[2] = {{stop_fd, POLLIN, 0}, {master_fd_, POLLIN, 0}};
        const int polled = poll(fds, hung_up_ ? 1 : 2, timeout_ms);
        if (polled < 0 && errno != EINTR) {
            std::fprintf(stderr, "tessaly-virtual-rig: %s\n", systemError("poll").c_str());
            return 1;
        }
        if (polled > 0 && fds[0].revents != 0) break;
        readPort();
        if (const auto dropped = assembler_.expire(Clock::now())) onDropped(*dropped);
    }
    print("stopped after " + std::to_string(frames_) + (frames_ == 1 ? " frame" : " frames"));
    return 0;
}

void VirtualRig::readPort() {
    for (;;) {
        pollfd pfd{master_fd_, POLLIN, 0};
        if (poll(&pfd, 1, 0) < 0) return;
        if (pfd.revents & POLLIN) {
            hung_up_ = false;
            std::uint8_t buf[256];
            const ssize_t n = ::read(master_fd_, buf, sizeof buf);
            if (n > 0) {
                const auto at = Clock::now();
                for (const auto& event : assembler_.feed(buf, static_cast<std::size_t>(n), at)) {
                    if (event.kind == FrameAssembler::Event::Kind::Frame) {
                        onFrame(event);
                    } else {
                        onDropped(event);
                    }
                    if (done_) return;
                }
                continue;
            }
            if (n < 0 && errno == EIO) onHangUp();
            return;
        }
        if (pfd.revents & (POLLHUP | POLLERR)) {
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
    // next program that opens it, which would read our old answers as new ones.
    const int fd = ::open(port_path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        tcflush(fd, TCIFLUSH);
        ::close(fd);
    }
    answered_since_open_ = false;
}

void VirtualRig::onFrame(const FrameAssembler::Event& event) {
    ++frames_;
    if (last_frame_at_) {
        const auto apart = std::chrono::duration_cast<std::chrono::milliseconds>(
            event.first_byte_at - *last_frame_at_);
        if (apart < kMinFrameInterval) {
            print("warning: this frame came " + std::to_string(apart.count()) +
                  " ms after the one before; the radio may drop frames closer than " +
                  std::to_string(kMinFrameInterval.count()) + " ms");
        }
    }
    last_frame_at_ = event.first_byte_at;

    cat::Frame frame{};
    std::copy_n(event.bytes.begin(), frame.size(), frame.begin());
    const std::string bytes = format_bytes(frame.data(), frame.size());

    termios tio{};
    const std::vector<std::string> problems = tcgetattr(master_fd_, &tio) == 0
                                                  ? line_problems(tio, options_.baud)
                                                  : std::vector<std::string>{};
    if (!problems.empty()) {
        print("warning: " + join(problems, "; ") + ": the radio would see garbage");
        printState(bytes + "  not taken: garbled on this line");
    } else {
        const RigState::Outcome outcome = state_.apply(frame);
        if (!outcome.answer.empty()) {
            answer(outcome.answer);
        } else if (outcome.set_command && options_.acknowledge) {
            answer({0x00});
        }
        printState(bytes + "  " + outcome.meaning);
    }
    if (options_.frame_limit > 0 && frames_ >= options_.frame_limit) done_ = true;
}

void VirtualRig::onDropped(const FrameAssembler::Event& event) {
    print("warning: " + format_bytes(event.bytes.data(), event.bytes.size()) +
          " dropped: no next byte within " + std::to_string(kMaxByteGap.count()) +
          " ms, so the radio starts a new frame");
}

void VirtualRig::answer(const std::vector<std::uint8_t>& bytes) {
    // The port is open (a frame just came); a full queue on the other side loses the answer, as
    // a real line would.
    if (::write(master_fd_, bytes.data(), bytes.size()) > 0) answered_since_open_ = true;
}

void VirtualRig::print(const std::string& text) {
    std::fprintf(out_, "%s  %s\n", clockText().c_str(), text.c_str());
    if (std::fflush(out_) != 0 || std::ferror(out_)) done_ = true;  // nobody reads us any more
}

void VirtualRig::printState(const std::string& head) {
    print(head + "  | " + state_.describe());
    if (options_.state_lines) {
        std::fprintf(out_, "state %s frames=%ld\n", state_.keyValues().c_str(), frames_);
        if (std::fflush(out_) != 0 || std::ferror(out_)) done_ = true;
    }
}

}  // namespace virtualrig
