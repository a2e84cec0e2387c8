// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The readers of what rigctld and flrig send back, against any bytes a server may send.
//
// Input: 1 byte that picks the reader (even: rigctld's answer to dump_state or send_cmd_rx, by
// bit 1; odd: an HTTP response) and the piece size TCP cuts the stream into (the upper bits),
// then the server's bytes. The reader fed the stream in pieces must end as a model written here
// says, reading the whole stream at once with searches and regular expressions: the state, and
// RPRT's number or the status and body.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "protocols/http_response.h"
#include "protocols/rigctld_reply.h"

namespace {

using platform::HttpResponseReader;
using platform::RigctldReplyReader;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

struct RigctldModel {
    RigctldReplyReader::State state = RigctldReplyReader::State::Incomplete;
    int code = 0;
};

RigctldModel rigctldModel(const std::string& command, const std::string& in) {
    using State = RigctldReplyReader::State;
    static const std::regex report("RPRT (-?)([0-9]{1,6})");
    // send_cmd_rx's value line left open by a radio that sent nothing, ended by RPRT.
    static const std::regex open_reply("Reply: RPRT (-?)([0-9]{1,6})");
    const bool raw_values = command == "send_cmd_rx";
    RigctldModel model;
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        const std::size_t end = in.find('\n', start);
        const std::size_t line_end = end == std::string::npos ? in.size() : end;
        // Too long a line, or too long an answer, whether or not it ended.
        if (line_end - start > RigctldReplyReader::kMaxLineBytes) return {State::NotRigctld, 0};
        if (end == std::string::npos) {
            model.state = in.size() > RigctldReplyReader::kMaxAnswerBytes ? State::NotRigctld
                                                                          : State::Incomplete;
            return model;
        }
        if (end >= RigctldReplyReader::kMaxAnswerBytes) return {State::NotRigctld, 0};
        std::string line = in.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Text: no control characters but tab and CR (bytes above 127 may be UTF-8); only
        // send_cmd_rx's values after its first line carry the radio's bytes as they came.
        if (first || !raw_values) {
            for (const char c : line) {
                const unsigned char u = static_cast<unsigned char>(c);
                if (u < 128 && std::iscntrl(u) && c != '\t' && c != '\r') {
                    return {State::NotRigctld, 0};
                }
            }
        }
        std::smatch m;
        if (!first && raw_values && std::regex_match(line, m, open_reply)) {
            const int value = std::stoi(m[2].str());
            return {State::Done, m[1].length() ? -value : value};
        }
        if (std::regex_match(line, m, report)) {
            const int value = std::stoi(m[2].str());
            // A success before the answer began is left over from something else.
            if (first && value == 0) continue;
            return {State::Done, m[1].length() ? -value : value};
        }
        if (first && line != command + ":" && line.rfind(command + ": ", 0) != 0) {
            return {State::NotRigctld, 0};
        }
        first = false;
    }
}

struct HttpModel {
    HttpResponseReader::State state = HttpResponseReader::State::Incomplete;
    int status = 0;
    std::string body;
    bool keep_alive = true;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

HttpModel notHttp() {
    HttpModel model;
    model.state = HttpResponseReader::State::NotHttp;
    return model;
}

HttpModel httpModel(const std::string& in) {
    using State = HttpResponseReader::State;
    HttpModel model;
    if (in.size() >= 5 && in.compare(0, 5, "HTTP/") != 0) return notHttp();
    const std::size_t head_end = in.find("\r\n\r\n");
    if (head_end == std::string::npos || head_end + 4 > HttpResponseReader::kMaxHeadBytes) {
        model.state =
            in.size() > HttpResponseReader::kMaxHeadBytes ? State::NotHttp : State::Incomplete;
        if (head_end != std::string::npos) model.state = State::NotHttp;
        return model;
    }
    const std::string head = in.substr(0, head_end + 2);
    const std::size_t status_end = head.find("\r\n");
    static const std::regex status_line("HTTP/1\\.[\\s\\S] ([0-9]{3})( [\\s\\S]*)?");
    std::smatch m;
    const std::string status = head.substr(0, status_end);
    if (!std::regex_match(status, m, status_line)) return notHttp();
    model.status = std::stoi(m[1].str());
    model.keep_alive = status[7] == '1';
    static const std::regex field("([^:]+):[ \\t]*([\\s\\S]*?)[ \\t]*");
    long length = -1;
    for (std::size_t at = status_end + 2; at < head.size();) {
        const std::size_t end = head.find("\r\n", at);
        const std::string line = head.substr(at, end - at);
        at = end + 2;
        std::smatch f;
        if (!std::regex_match(line, f, field)) return notHttp();
        const std::string name = lower(f[1].str());
        const std::string value = f[2].str();
        if (name == "content-length") {
            if (!std::regex_match(value, std::regex("[0-9]{1,7}"))) return notHttp();
            length = std::stol(value);
            if (length > static_cast<long>(HttpResponseReader::kMaxBodyBytes)) {
                return notHttp();
            }
        } else if (name == "connection") {
            if (lower(value) == "close") model.keep_alive = false;
            if (lower(value) == "keep-alive") model.keep_alive = true;
        } else if (name == "transfer-encoding") {
            return notHttp();
        }
    }
    if (length < 0) return notHttp();
    const std::size_t body_start = head_end + 4;
    if (in.size() - body_start < static_cast<std::size_t>(length)) {
        model.state = State::Incomplete;
        return model;
    }
    model.state = State::Done;
    model.body = in.substr(body_start, static_cast<std::size_t>(length));
    return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t piece = (data[0] >> 2) + 1u;
    const std::string in(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        const std::string command = (data[0] & 2) ? "send_cmd_rx" : "dump_state";
        RigctldReplyReader reader(command);
        for (std::size_t at = 0; at < in.size(); at += piece) {
            reader.feed(in.data() + at, std::min(piece, in.size() - at));
        }
        const RigctldModel model = rigctldModel(command, in);
        check(reader.state() == model.state, "rigctld: the state differs from the model's");
        if (model.state == RigctldReplyReader::State::Done) {
            check(reader.code() == model.code, "rigctld: RPRT's number differs");
        }
    } else {
        HttpResponseReader reader;
        for (std::size_t at = 0; at < in.size(); at += piece) {
            reader.feed(in.data() + at, std::min(piece, in.size() - at));
        }
        const HttpModel model = httpModel(in);
        check(reader.state() == model.state, "http: the state differs from the model's");
        if (model.state == HttpResponseReader::State::Done) {
            check(reader.status() == model.status, "http: the status differs");
            check(reader.body() == model.body, "http: the body differs");
            check(reader.keepAlive() == model.keep_alive, "http: keep-alive differs");
        }
    }
    return 0;
}
