// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <termios.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "posix/unique_fd.h"

namespace e2e {

// Line settings as a CAT program applies them; by default the radio's own: 4800 baud, 8N2.
struct LineSettings {
    speed_t speed = B4800;
    bool two_stop_bits = true;
    bool parity = false;
    tcflag_t data_bits = CS8;
};

// The test's own end of the virtual radio's port, as a CAT program opens it: the line settings
// are set here and the radio's answers read here.
class RigLine {
public:
    using Settings = LineSettings;

    explicit RigLine(const std::string& port, const Settings& settings = {});
    ~RigLine();
    RigLine(const RigLine&) = delete;
    RigLine& operator=(const RigLine&) = delete;

    void apply(const Settings& settings);
    void write(const std::vector<std::uint8_t>& bytes);
    // Up to `count` bytes, fewer if `timeout` passes first.
    std::vector<std::uint8_t> read(std::size_t count,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // What comes within `quiet`; for checking that nothing does.
    std::vector<std::uint8_t> drain(
        std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
    // How many bytes have come and wait to be read.
    std::size_t waiting() const;

private:
    posix::UniqueFd fd_;
};

}  // namespace e2e
