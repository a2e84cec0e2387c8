// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocols/rigctld_reply.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kSaidBytes = 200;
// Enough for the answers read here; dump_state's hundred lines are not kept.
constexpr std::size_t kMaxValues = 8;

// Hamlib 4.5's rigerror table, by error number.
constexpr std::array<const char*, 21> kHamlibErrors = {
    "command completed successfully",
    "invalid parameter",
    "invalid configuration",
    "memory shortage",
    "feature not implemented",
    "communication timed out",
    "IO error",
    "internal Hamlib error",
    "protocol error",
    "command rejected by the rig",
    "command performed, but arg truncated, result not guaranteed",
    "feature not available",
    "target VFO unaccessible",
    "communication bus error",
    "communication bus collision",
    "NULL RIG handle or invalid pointer parameter",
    "invalid VFO",
    "argument out of domain of func",
    "function deprecated",
    "security error password not provided or crypto failure",
    "rig is not powered on",
};

// "RPRT n" with n an integer of at most 6 digits, as rigctld writes it.
bool readReport(const std::string& line, int* code) {
    static const std::string kReport = "RPRT ";
    if (line.compare(0, kReport.size(), kReport) != 0) return false;
    std::size_t i = kReport.size();
    const bool negative = i < line.size() && line[i] == '-';
    if (negative) ++i;
    if (i == line.size() || line.size() - i > 6) return false;
    int value = 0;
    for (; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') return false;
        value = value * 10 + (line[i] - '0');
    }
    *code = negative ? -value : value;
    return true;
}

bool printable(const std::string& line) {
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\r') || u == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::string rigctldSendCommand(const std::uint8_t* data, std::size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string line = "+W ";
    for (std::size_t i = 0; i < size; ++i) {
        line += "\\0x";
        line += kHex[data[i] >> 4];
        line += kHex[data[i] & 0x0F];
    }
    line += ' ';
    line += std::to_string(kRigctldReplyBytes);
    line += '\n';
    return line;
}

std::string rigctldErrorText(int code) {
    const int number = code < 0 ? -code : code;
    if (number >= static_cast<int>(kHamlibErrors.size())) return "unknown error";
    return kHamlibErrors[static_cast<std::size_t>(number)];
}

RigctldReplyReader::RigctldReplyReader(std::string command) : command_(std::move(command)) {}

RigctldReplyReader::State RigctldReplyReader::feed(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size && state_ == State::Incomplete; ++i) {
        if (said_.size() < kSaidBytes) said_ += data[i];
        if (++taken_ > kMaxAnswerBytes) {
            state_ = State::NotRigctld;
            break;
        }
        if (data[i] != '\n') {
            line_ += data[i];
            if (line_.size() > kMaxLineBytes) state_ = State::NotRigctld;
            continue;
        }
        state_ = takeLine();
        line_.clear();
    }
    return state_;
}

RigctldReplyReader::State RigctldReplyReader::takeLine() {
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    const bool first = lines_ == 0;
    // send_cmd_rx's value line carries the radio's answer as it came, control bytes included;
    // every other line rigctld writes is text.
    if ((first || command_ != "send_cmd_rx") && !printable(line_)) return State::NotRigctld;
    int code = 0;
    // A radio that sent nothing within rigctld's read time-out leaves send_cmd_rx's value line
    // open, and RPRT ends it: "Reply: RPRT 0".
    static const std::string kReply = "Reply: ";
    if (!first && command_ == "send_cmd_rx" && line_.compare(0, kReply.size(), kReply) == 0 &&
        readReport(line_.substr(kReply.size()), &code)) {
        code_ = code;
        return State::Done;
    }
    if (readReport(line_, &code)) {
        if (first && code == 0) return State::Incomplete;  // a stray line, not this answer
        code_ = code;
        return State::Done;
    }
    ++lines_;
    // An answer starts with the command's name and a colon, the arguments after it; one that
    // fails before it starts may be the RPRT line alone.
    if (first) {
        const std::string head = command_ + ":";
        if (line_.compare(0, head.size(), head) != 0) return State::NotRigctld;
        if (line_.size() > head.size() && line_[head.size()] != ' ') return State::NotRigctld;
    } else if (values_.size() < kMaxValues) {
        values_.push_back(line_);
    }
    return State::Incomplete;
}

}  // namespace platform
