// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame_assembler.h"
#include "rig_state.h"

namespace virtualrig {

// The radio's side of one line, without the line: bytes in with the time they came, answers and
// report lines out. Cuts frames as the radio does, applies them to the radio's state, and warns
// where a real radio could go wrong. Time is passed in, so every timing rule can be tried without
// waiting.
class RigSession {
public:
    using Clock = FrameAssembler::Clock;

    // What one frame (or a dropped run of bytes) gave.
    struct Reply {
        std::vector<std::string> warnings{};  // each without the "warning: " head
        std::string line{};                   // "14 57 25 00 01  set frequency 145.725 MHz";
                                              // empty for a drop
        std::vector<std::uint8_t> answer{};   // to send back now; empty for none
    };

    RigSession(Model model, const Meters& meters, bool acknowledge);

    // Bytes that arrived together at `at`, read from a line with `line_problems` (empty when the
    // radio reads the bytes as sent). A frame whose answer is sent counts as answered at `at`.
    std::vector<Reply> feed(const std::uint8_t* data, std::size_t size, Clock::time_point at,
                            const std::vector<std::string>& line_problems = {});

    // When an unfinished frame is to be dropped if no byte comes before; none without one.
    std::optional<Clock::time_point> deadline() const { return assembler_.deadline(); }
    // Drops the unfinished frame once its deadline has passed at `now`.
    std::optional<Reply> expire(Clock::time_point now);

    const RigState& state() const { return state_; }
    RigState& state() { return state_; }
    long frames() const { return frames_; }

private:
    Reply onFrame(const FrameAssembler::Event& event, Clock::time_point at,
                  const std::vector<std::string>& line_problems);
    std::optional<std::string> spacingWarning(Clock::time_point first_byte_at) const;
    static Reply onDropped(const FrameAssembler::Event& event);

    FrameAssembler assembler_{cat::kMaxByteGap};
    RigState state_;
    bool acknowledge_;
    long frames_ = 0;
    std::optional<Clock::time_point> last_frame_at_;     // the previous frame's first byte
    std::uint8_t last_opcode_ = 0;                       // and its opcode
    std::optional<Clock::time_point> last_answered_at_;  // when its answer went out, if it had one
};

}  // namespace virtualrig
