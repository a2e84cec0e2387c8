// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig_session.h"

#include <algorithm>

#include "text/join.h"

namespace virtualrig {
namespace {

// Turns received bytes into replies: the assembler cuts them, onFrame() applies each frame to the
// rig state and builds its report, warnings and answer, and onDropped() reports leftovers. The
// start, opcode and answer time of the last frame are kept for spacingWarning(), which must
// therefore run before onFrame() overwrites them. Times come from the caller; no clock is read
// here.
long msBetween(RigSession::Clock::time_point from, RigSession::Clock::time_point to) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

}  // namespace

RigSession::RigSession(Model model, const Meters& meters, bool acknowledge)
    : state_(model, meters), acknowledge_(acknowledge) {}

std::vector<RigSession::Reply> RigSession::feed(const std::uint8_t* data, std::size_t size,
                                                Clock::time_point at,
                                                const std::vector<std::string>& line_problems) {
    std::vector<Reply> replies;
    // One call can give several replies: first a drop of old bytes, then one for each completed
    // frame, in order of arrival.
    for (const auto& event : assembler_.feed(data, size, at)) {
        replies.push_back(event.kind == FrameAssembler::Event::Kind::Frame
                              ? onFrame(event, at, line_problems)
                              : onDropped(event));
    }
    return replies;
}

std::optional<RigSession::Reply> RigSession::expire(Clock::time_point now) {
    if (auto dropped = assembler_.expire(now)) return onDropped(*dropped);
    return std::nullopt;
}

// Spacing is measured from first byte to first byte, so the first frame of a session has nothing
// to be compared with.
std::optional<std::string> RigSession::spacingWarning(Clock::time_point first_byte_at) const {
    if (!last_frame_at_) return std::nullopt;
    const long apart = msBetween(*last_frame_at_, first_byte_at);
    // A radio that has answered is ready for the next frame; a program that waits for each
    // answer is never too early. Bytes that came before the answer went out were sent blind.
    if (last_answered_at_) {
        // Strictly later: bytes from one read share one time, so a second frame in the read that
        // completed an answered frame counts as sent before the answer.
        if (first_byte_at > *last_answered_at_) return std::nullopt;
        return "this frame came " + std::to_string(apart) +
               " ms after the one before, before the radio had answered it; the radio may drop "
               "it";
    }
    // The chart's spacing after the frame before: longer after a set frequency, while the radio
    // retunes.
    const std::chrono::milliseconds needed = cat::min_spacing_after(last_opcode_);
    // Compares the exact durations; apart is cut to whole milliseconds and serves only the text.
    if (first_byte_at - *last_frame_at_ >= needed) return std::nullopt;
    std::string after;
    if (needed != cat::kMinFrameSpacing) {
        const cat::OpInfo* before = cat::find_opcode(last_opcode_);
        after = " after " + std::string(before ? before->name : "that frame");
    }
    return "this frame came " + std::to_string(apart) +
           " ms after the one before, which had no answer; the radio may drop frames closer "
           "than " +
           std::to_string(needed.count()) + " ms" + after;
}

RigSession::Reply RigSession::onFrame(const FrameAssembler::Event& event, Clock::time_point at,
                                      const std::vector<std::string>& line_problems) {
    ++frames_;
    Reply reply;
    cat::Frame frame{};
    std::copy_n(event.bytes.begin(), frame.size(), frame.begin());
    const std::string bytes = format_bytes(frame.data(), frame.size());

    // A switched-off radio takes its time waking; only the programs' pauses matter then.
    if (state_.poweredOn()) {
        if (auto warning = spacingWarning(event.first_byte_at)) {
            reply.warnings.push_back(std::move(*warning));
        }
    }
    // Kept for frames that are garbled or ignored too, since the next frame's spacing is counted
    // from this one whatever became of it.
    last_frame_at_ = event.first_byte_at;
    last_opcode_ = frame[cat::kOpcodeIndex];

    // A garbled frame is counted and reported but never reaches state_, so it changes nothing and
    // gets no answer.
    if (!line_problems.empty()) {
        reply.warnings.push_back(text::join(line_problems, "; ") + ": the radio would see garbage");
        reply.line = bytes + "  not taken: garbled on this line";
    } else {
        RigState::Outcome outcome = state_.apply(frame);
        for (std::string& w : outcome.warnings) reply.warnings.push_back(std::move(w));
        // Data that was asked for goes out even when acknowledge_ is off; that switch holds back
        // only the single byte after a set command.
        if (!outcome.answer.empty()) {
            reply.answer = std::move(outcome.answer);
        } else if (outcome.set_command && acknowledge_) {
            reply.answer = {outcome.refused ? cat::kAckRefused : cat::kAckTaken};
        }
        reply.line = bytes + "  " + outcome.meaning;
    }
    // Without an answer the old time is cleared, so that the next frame is judged by the chart's
    // spacing and not by an earlier answer.
    if (reply.answer.empty()) {
        last_answered_at_.reset();
    } else {
        last_answered_at_ = at;
    }
    return reply;
}

// Dropped bytes are no frame: the frame count and the spacing times stay as they are, and line and
// answer stay empty.
RigSession::Reply RigSession::onDropped(const FrameAssembler::Event& event) {
    return {.warnings = {format_bytes(event.bytes.data(), event.bytes.size()) +
                         " dropped: no next byte within " +
                         std::to_string(cat::kMaxByteGap.count()) +
                         " ms, so the radio starts a new frame"}};
}

}  // namespace virtualrig
