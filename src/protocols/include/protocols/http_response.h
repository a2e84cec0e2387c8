// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Reads one HTTP/1.x response with a Content-Length body, in pieces as TCP delivers them: what
// an XML-RPC server such as flrig's answers each call with. No Qt, no I/O.
class HttpResponseReader {
public:
    enum class State {
        Incomplete,  // more is to come
        Done,        // status(), body() hold the response
        NotHttp,     // what came is not an HTTP response this reader can take
    };

    State feed(const char* data, std::size_t size);

    State state() const { return state_; }
    int status() const { return status_; }
    // The status line without its end, for telling the operator what the server said.
    const std::string& statusLine() const { return status_line_; }
    const std::string& body() const { return body_; }
    // Whether the server keeps the connection for the next request.
    bool keepAlive() const { return keep_alive_; }
    // The start of what came, whatever it was.
    const std::string& said() const { return said_; }

    static constexpr std::size_t kMaxHeadBytes = 8192;
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

private:
    State readHead();

    State state_ = State::Incomplete;
    bool in_body_ = false;
    std::string head_;
    std::string status_line_;
    std::string body_;
    std::string said_;
    std::size_t length_ = 0;
    int status_ = 0;
    bool keep_alive_ = true;
};

}  // namespace platform
