#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "frame_assembler.h"
#include "rig_options.h"
#include "rig_state.h"

namespace virtualrig {

// A virtual FT-857 on a pseudo-terminal: another program opens portPath() as its serial port and
// talks to it as to the radio. Each frame is read as the radio reads it, answered as the radio
// answers, and reported on `out`, one line each (flushed at once, for a reader on a pipe).
class VirtualRig {
public:
    // The radio takes a frame's bytes up to this far apart (its CAT chapter).
    static constexpr std::chrono::milliseconds kMaxByteGap{200};
    // Frames closer together than this (start to start) the radio may drop, as measured on it.
    static constexpr std::chrono::milliseconds kMinFrameInterval{90};

    // Opens the pseudo-terminal and makes the link when asked for; throws std::runtime_error
    // saying why when either cannot be done.
    VirtualRig(const RigOptions& options, std::FILE* out);
    // Closes the port and removes the link if it still points at it.
    ~VirtualRig();
    VirtualRig(const VirtualRig&) = delete;
    VirtualRig& operator=(const VirtualRig&) = delete;

    const std::string& portPath() const { return port_path_; }

    // Serves the line until a byte can be read from `stop_fd`, the frame limit is reached or
    // `out` is gone. Returns the program's exit code.
    int run(int stop_fd);

private:
    using Clock = FrameAssembler::Clock;

    void makeLink();
    void readPort();
    void onHangUp();
    void forgetStaleAnswers();
    void onFrame(const FrameAssembler::Event& event);
    void onDropped(const FrameAssembler::Event& event);
    void answer(const std::vector<std::uint8_t>& bytes);
    void print(const std::string& text);
    void printState(const std::string& head);

    RigOptions options_;
    std::FILE* out_;
    int master_fd_ = -1;
    std::string port_path_;
    bool link_made_ = false;

    FrameAssembler assembler_{kMaxByteGap};
    RigState state_;
    long frames_ = 0;
    std::optional<Clock::time_point> last_frame_at_;
    bool hung_up_ = true;  // no program has the port open
    bool answered_since_open_ = false;
    bool done_ = false;
};

}  // namespace virtualrig
