// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

// flrig from Debian under an X server of its own (Xvfb) with a private home, set up to hold one
// serial line as the radio `xcvr` names ("FT-857D", "FT-817"), serving XML-RPC on 127.0.0.1 at
// flrig's own port, 12345 — so each test that runs it runs in a network namespace of its own —
// or at the port given.
class FlrigProcess {
public:
    static constexpr int kOwnPort = 12345;

    // An empty `xcvr` starts flrig as a fresh install does: no preference files, no transceiver
    // chosen. It has started once it serves (flrig 2) or has logged that it has no port
    // (flrig 1.4.7, which then serves nothing). A `port` other than flrig's own is set in the
    // transceiver's preferences, so it needs an `xcvr`.
    FlrigProcess(const std::string& device, const std::string& xcvr, int port = kOwnPort);
    // Stops flrig and its X server and removes the home.
    ~FlrigProcess();
    FlrigProcess(const FlrigProcess&) = delete;
    FlrigProcess& operator=(const FlrigProcess&) = delete;

    std::string name() const {
        return port_ == kOwnPort ? "flrig://127.0.0.1"
                                 : "flrig://127.0.0.1:" + std::to_string(port_);
    }
    // Whether flrig accepts connections now.
    bool listening() const;

    // Ends flrig at once (SIGKILL), as when it crashes.
    void kill();
    // flrig itself, to stop and continue it as when it hangs.
    ChildProcess& process() { return *flrig_; }
    // Sends it `number`, such as SIGSTOP and SIGCONT to stop it and let it go on.
    void signal(int number) { flrig_->signal(number); }
    // Starts it again with the same settings.
    void start();

private:
    bool saidNoPort() const;

    std::string device_;
    std::string xcvr_;
    int port_;
    std::string home_;
    std::string display_;
    std::unique_ptr<ChildProcess> xvfb_;
    std::unique_ptr<ChildProcess> flrig_;
};

}  // namespace e2e
