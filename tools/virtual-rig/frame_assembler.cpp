// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_assembler.h"

namespace virtualrig {

// Turns timed runs of bytes into whole frames and dropped leftovers. feed() calls expire() before
// it adds anything, so that late bytes cannot complete a frame whose deadline has passed.
// deadline() is the last arrival plus the allowed gap, and exists only while pending_ holds bytes.
std::vector<FrameAssembler::Event> FrameAssembler::feed(const std::uint8_t* data, std::size_t size,
                                                        Clock::time_point at) {
    std::vector<Event> events;
    if (size == 0) return events;
    if (auto dropped = expire(at)) events.push_back(std::move(*dropped));
    for (std::size_t i = 0; i < size; ++i) {
        if (pending_.empty()) first_at_ = at;
        pending_.push_back(data[i]);
        if (pending_.size() == cat::Frame{}.size()) {
            events.push_back({Event::Kind::Frame, pending_, first_at_});
            pending_.clear();
        }
    }
    last_at_ = at;
    return events;
}

std::optional<FrameAssembler::Clock::time_point> FrameAssembler::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return last_at_ + max_byte_gap_;
}

std::optional<FrameAssembler::Event> FrameAssembler::expire(Clock::time_point now) {
    const auto due = deadline();
    // A byte that comes exactly at the deadline still joins the frame; only a later one finds it
    // dropped.
    if (!due || now <= *due) return std::nullopt;
    Event dropped{Event::Kind::Dropped, pending_, first_at_};
    pending_.clear();
    return dropped;
}

}  // namespace virtualrig
