// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

// flrig from Debian under an X server of its own (Xvfb) with a private home, set up to hold one
// serial line as the radio `xcvr` names ("FT-857D", "FT-817"), serving XML-RPC on 127.0.0.1 at
// flrig's own port, 12345 — so each test that runs it runs in a network namespace of its own.
class FlrigProcess {
public:
    // An empty `xcvr` starts flrig as a fresh install does: no preference files, no transceiver
    // chosen. It has started once it serves (flrig 2) or has logged that it has no port
    // (flrig 1.4.7, which then serves nothing).
    FlrigProcess(const std::string& device, const std::string& xcvr);
    // Stops flrig and its X server and removes the home.
    ~FlrigProcess();
    FlrigProcess(const FlrigProcess&) = delete;
    FlrigProcess& operator=(const FlrigProcess&) = delete;

    std::string name() const { return "flrig://127.0.0.1"; }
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
    std::string home_;
    std::string display_;
    std::unique_ptr<ChildProcess> xvfb_;
    std::unique_ptr<ChildProcess> flrig_;
};

}  // namespace e2e
