// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "loopback_peer.h"

// Behaviours for a LoopbackPeer that plays a serial server byte for byte: one that says
// nothing, one that speaks Telnet COM Port Control, and what they gather of the client's bytes.
namespace testsupport {

// What a client sent after its session was set up, gathered on the server's thread.
struct Received {
    std::mutex mutex;
    std::string bytes;
    std::string get() {
        std::lock_guard<std::mutex> lock(mutex);
        return bytes;
    }
    // Keeps what the client sends until it closes its side.
    void takeAll(int fd) {
        for (std::string more; !(more = readSome(fd)).empty();) {
            std::lock_guard<std::mutex> lock(mutex);
            bytes += more;
        }
    }
};

// Reads until the client leaves, and says nothing.
inline void silent(int& fd) {
    while (!readSome(fd).empty()) {
    }
}

namespace rfc2217 {

inline const std::string kIac = "\xFF";
// IAC SB COM-PORT-OPTION <command> <value> IAC SE
inline std::string sub(char command, const std::string& value) {
    return kIac + "\xFA\x2C" + command + value + kIac + "\xF0";
}
inline const std::string kDoComPort = kIac + "\xFD\x2C";
inline const std::string kClosingQuestion = sub('\x01', std::string(4, '\0'));
inline const std::string k4800("\x00\x00\x12\xC0", 4);

// The server's answers to the client's settings: `baud`, 8 data bits, no parity, `stop_bits`,
// no flow control, and the rate again.
inline std::string answers(const std::string& baud = k4800, char stop_bits = '\x02') {
    return sub('\x65', baud) + sub('\x66', "\x08") + sub('\x67', "\x01") +
           sub('\x68', std::string(1, stop_bits)) + sub('\x69', "\x01") + sub('\x65', baud);
}

// Offers port control and waits for the client's settings, up to the last question; false when
// the client left first.
inline bool awaitSettings(int fd) {
    writeAll(fd, kDoComPort);
    std::string got;
    while (got.find(kClosingQuestion) == std::string::npos) {
        const std::string more = readSome(fd);
        if (more.empty()) return false;
        got += more;
    }
    return true;
}

// A server that offers port control, waits for the client's settings and answers with
// `reply`; then keeps what the client sends until it closes.
inline LoopbackPeer::Behaviour scriptedServer(std::string reply,
                                              std::shared_ptr<Received> received) {
    return [reply, received](int& fd) {
        if (!awaitSettings(fd)) return;
        writeAll(fd, reply);
        received->takeAll(fd);
    };
}

}  // namespace rfc2217
}  // namespace testsupport
