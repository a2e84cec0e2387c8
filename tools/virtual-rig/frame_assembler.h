// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cat/commands.h"

namespace virtualrig {

// Cuts the byte stream into 5-byte frames the way the radio does: a frame's bytes may come up
// to `max_byte_gap` apart; when the next byte is later than that, the bytes so far are dropped
// and that byte starts a new frame. This is how the radio finds the frame boundaries again after
// a stray or lost byte.
class FrameAssembler {
public:
    using Clock = std::chrono::steady_clock;

    struct Event {
        enum class Kind { Frame, Dropped };
        Kind kind;
        std::vector<std::uint8_t> bytes;  // the frame's 5 bytes, or the bytes dropped
        Clock::time_point first_byte_at;  // when the frame's (or the dropped run's) first byte came
    };

    explicit FrameAssembler(std::chrono::milliseconds max_byte_gap) : max_byte_gap_(max_byte_gap) {}

    // Takes bytes that arrived together at `at` and returns what they completed, in order.
    std::vector<Event> feed(const std::uint8_t* data, std::size_t size, Clock::time_point at);

    // When an unfinished frame is to be dropped if no byte comes before; none without one.
    std::optional<Clock::time_point> deadline() const;

    // Drops the unfinished frame once its deadline has passed at `now`.
    std::optional<Event> expire(Clock::time_point now);

private:
    std::chrono::milliseconds max_byte_gap_;
    std::vector<std::uint8_t> pending_;
    Clock::time_point first_at_{};
    Clock::time_point last_at_{};
};

}  // namespace virtualrig
