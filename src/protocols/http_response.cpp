// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocols/http_response.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// The most that said_ may hold, however much the server sends.
constexpr std::size_t kSaidBytes = 200;

std::string lower(std::string text) {
    // The characters pass as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Needed for a text of blanks only: substr() would throw on npos.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// An empty text is refused explicitly, as all_of is true for it. The limit on digits keeps the
// conversions that follow from overflowing.
bool digitsOnly(const std::string& text, std::size_t max_digits) {
    return !text.empty() && text.size() <= max_digits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// Takes the response in pieces cut anywhere; what was read so far stays in the members between
// calls. The head is read byte by byte so that the body starts exactly after the blank line. Once
// the state is Done or NotHttp, the loop takes nothing more.
HttpResponseReader::State HttpResponseReader::feed(const char* data, std::size_t size) {
    std::size_t i = 0;
    for (; i < size && state_ == State::Incomplete; ++i) {
        if (said_.size() < kSaidBytes) said_ += data[i];
        if (in_body_) {
            // The rest at once: the body is taken as it comes.
            const std::size_t take = std::min(size - i, length_ - body_.size());
            body_.append(data + i, take);
            // One less than taken, as the loop adds the last one. With length_ 10, 4 bytes held
            // and 20 offered, take is 6, i goes from 0 to 5 and then to 6.
            i += take - 1;
            if (body_.size() == length_) state_ = State::Done;
            continue;
        }
        head_ += data[i];
        if (head_.size() > kMaxHeadBytes) {
            state_ = State::NotHttp;
        } else if (head_.size() == 5 && head_ != "HTTP/") {
            state_ = State::NotHttp;  // told at once, without waiting for a line's end
        } else if (head_.size() >= 4 && head_.compare(head_.size() - 4, 4, "\r\n\r\n") == 0) {
            // Incomplete from readHead() means the head is good and the body is still to come.
            state_ = readHead();
            if (state_ == State::Incomplete) {
                in_body_ = true;
                // An empty body is complete already; waiting for another byte could wait forever.
                if (length_ == 0) state_ = State::Done;
            }
        }
    }
    // What else came with the bytes that told, so that the operator reads more than "SSH-2".
    if (state_ == State::NotHttp) {
        // The loop has already stepped past the deciding byte, so nothing is doubled. With 5 bytes
        // kept and 295 left, min(295, 195) fills said_ to 200.
        said_.append(data + i, std::min(size - i, kSaidBytes - std::min(kSaidBytes, said_.size())));
    }
    return state_;
}

// Runs once, when head_ ends in a blank line, so the first search always finds a line end.
HttpResponseReader::State HttpResponseReader::readHead() {
    std::size_t at = head_.find("\r\n");
    status_line_ = head_.substr(0, at);
    // "HTTP/1.1 200 OK": the version, the status in three digits, the reason.
    if (status_line_.size() < 12 || status_line_.compare(0, 7, "HTTP/1.") != 0 ||
        status_line_[8] != ' ' || !digitsOnly(status_line_.substr(9, 3), 3) ||
        (status_line_.size() > 12 && status_line_[12] != ' ')) {
        return State::NotHttp;
    }
    status_ = std::stoi(status_line_.substr(9, 3));
    // HTTP/1.1 keeps the connection open unless told otherwise, HTTP/1.0 closes it; a Connection
    // field below overrides this.
    keep_alive_ = status_line_[7] == '1';
    bool has_length = false;
    for (;;) {
        const std::size_t start = at + 2;
        at = head_.find("\r\n", start);
        // A line end right at the start of a line is the blank line that closes the head.
        if (at == std::string::npos || at == start) break;
        const std::string field = head_.substr(start, at - start);
        const std::size_t colon = field.find(':');
        if (colon == std::string::npos || colon == 0) return State::NotHttp;
        const std::string name = lower(field.substr(0, colon));
        const std::string value = trimmed(field.substr(colon + 1));
        if (name == "content-length") {
            // Seven digits at most keep std::stoul in range before the comparison with
            // kMaxBodyBytes; a sign or an empty value fails here too.
            if (!digitsOnly(value, 7)) return State::NotHttp;
            length_ = std::stoul(value);
            if (length_ > kMaxBodyBytes) return State::NotHttp;
            has_length = true;
        } else if (name == "connection") {
            const std::string token = lower(value);
            if (token == "close") keep_alive_ = false;
            if (token == "keep-alive") keep_alive_ = true;
        } else if (name == "transfer-encoding") {
            return State::NotHttp;  // XML-RPC servers give a length; chunks are not taken
        }
    }
    // Without a length, feed() could not tell where the body ends.
    if (!has_length) return State::NotHttp;
    return State::Incomplete;
}

}  // namespace platform
