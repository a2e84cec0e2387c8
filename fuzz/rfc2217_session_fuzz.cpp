// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The client's Telnet COM Port Control session against any bytes a server may send.
//
// Input: 1 byte whose value sets the baud rate asked for (times 300), then the server's bytes.
// The session is fed them whole and, beside it, a second session in pieces whose sizes the bytes
// themselves pick; the two must answer, end and read the far line's data alike, since TCP may
// cut a stream anywhere. What it answers is bounded by what it was sent. Its encoding of the
// same bytes as line data must read back, by a plain Telnet reading written here, as they were.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "protocols/rfc2217_session.h"

namespace {

using platform::Rfc2217Session;
using Bytes = std::vector<std::uint8_t>;

// Every answer is at most one 3-byte reply to a 3-byte option command, besides the one burst of
// settings: two option requests, the baud rate (its 4 bytes possibly all doubled), six one-byte
// settings and the closing question, each subnegotiation framed by IAC SB 44 <command> ... IAC SE.
constexpr std::size_t kSettingsBurst = 2 * 3 + (4 + 8 + 2) + 6 * (4 + 1 + 2) + (4 + 4 + 2);

// Line data as a Telnet receiver reads it: IAC IAC is FF, and without binary transmission CR NUL
// is CR.
Bytes unescape(const Bytes& sent, bool binary) {
    Bytes data;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        data.push_back(sent[i]);
        if (sent[i] == 0xFF || (!binary && sent[i] == '\r')) {
            const std::uint8_t expected = sent[i] == 0xFF ? 0xFF : 0x00;
            if (i + 1 >= sent.size() || sent[i + 1] != expected) {
                std::fprintf(stderr, "byte %zu is not escaped\n", i);
                std::abort();
            }
            ++i;
        }
    }
    return data;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint32_t baud = (data[0] + 1u) * 300u;
    const std::uint8_t* server = data + 1;
    const std::size_t length = size - 1;

    Rfc2217Session whole(baud);
    Rfc2217Session pieces(baud);
    check(whole.start() == pieces.start(), "the opening differs");

    std::string whole_data;
    const Bytes whole_out = whole.receive(server, length, &whole_data);
    Bytes pieces_out;
    std::string pieces_data;
    for (std::size_t at = 0; at < length;) {
        const std::size_t piece = std::min<std::size_t>(length - at, server[at] % 7 + 1);
        const Bytes more = pieces.receive(server + at, piece, &pieces_data);
        pieces_out.insert(pieces_out.end(), more.begin(), more.end());
        at += piece;
    }
    check(whole_out == pieces_out, "the answers differ with the stream cut in pieces");
    check(whole_data == pieces_data, "the line data differs with the stream cut in pieces");
    check(whole.state() == pieces.state() && whole.refusal() == pieces.refusal() &&
              whole.serverBaudRate() == pieces.serverBaudRate(),
          "the outcome differs with the stream cut in pieces");
    check(whole_out.size() <= length + kSettingsBurst, "the answers outgrow what was sent");
    check(whole.state() != Rfc2217Session::State::Ready || whole.serverBaudRate() == baud,
          "ready at a rate other than the one asked for");

    // Binary transmission is on for the panel's side once the settings went out and the server
    // did not turn it down; a CR then goes as it is. Whichever holds, the reading must match.
    const Bytes line(server, server + length);
    const Bytes encoded = whole.encode(line.data(), line.size());
    const Bytes plain = Bytes{'\r'};
    const bool binary = whole.encode(plain.data(), plain.size()).size() == 1;
    check(unescape(encoded, binary) == line, "the line data does not read back");
    return 0;
}
