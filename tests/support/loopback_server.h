// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "posix/unique_fd.h"

namespace testsupport {

// The one TCP server of the tests and benchmarks, on one loopback address (127.0.0.1 or ::1):
// a listener that either takes connections or holds its port bound without listening, so that a
// connect there is refused. A test that talks to its client step by step takes the connection
// itself (accept, then readToEnd, write, closePeer); LoopbackPeer answers connections in a thread
// of its own. Every wait is bounded, so a test whose client misbehaves fails instead of hanging.
// Failures of the server itself throw std::system_error, which fails the test.
class LoopbackServer {
public:
    enum class Mode {
        kListening,  // accepts connections
        kRefusing,   // holds the port bound but does not listen, so a connect is refused
    };

    // `port` "0" takes a free port; another binds that exact port on this address.
    explicit LoopbackServer(const std::string& address, Mode mode = Mode::kListening,
                            const std::string& port = "0");

    const std::string& address() const { return address_; }
    // The port bound, in decimal, as the client is given it.
    const std::string& port() const { return port_; }

    // The next connection; none (an empty descriptor) when it did not come within `timeout`.
    posix::UniqueFd acceptWithin(std::chrono::milliseconds timeout);
    // Whether a connection is waiting to be accepted, without waiting for one.
    bool hasPendingConnection() const;

    // Takes the client's connection as the peer (in place of an earlier one); false when none
    // came within the wait.
    bool accept();
    // Everything the client sends until it shuts down its side, or what came before the wait ran
    // out or the read failed. Safe to call from another thread than the client's.
    std::string readToEnd();
    // Writes all of `bytes` to the peer.
    void write(const std::string& bytes);
    // Closes the peer's connection; the client is not told until it next sends or receives.
    void closePeer() { peer_.reset(); }

private:
    std::string address_;
    std::string port_;
    posix::UniqueFd listener_;
    posix::UniqueFd peer_;
};

// A port on `address` that nobody listens on now: bound and let go again.
std::string freePort(const std::string& address = "127.0.0.1");

// The loopback addresses (127.0.0.1, ::1) that localhost resolves to here, in the resolver's
// order, each once, asked as the programs ask.
std::vector<std::string> localhostLoopbacks();

}  // namespace testsupport
