// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace e2e {

// ser2net, the serial server of a radio's computer, run by the test on 127.0.0.1 in front of one
// serial line, with a configuration the test writes: one port with Telnet COM Port Control
// (RFC 2217) and one raw port, both on free ports picked now, the line at `line_settings` (in
// ser2net's words, such as "9600n81") until a client sets it otherwise.
class Ser2netProcess {
public:
    // `environment`: NAME=VALUE settings added to ser2net's own (such as an LD_PRELOAD).
    Ser2netProcess(const std::string& device, const std::string& line_settings,
                   std::vector<std::string> environment = {});
    // Stops it if it runs and removes its configuration.
    ~Ser2netProcess();
    Ser2netProcess(const Ser2netProcess&) = delete;
    Ser2netProcess& operator=(const Ser2netProcess&) = delete;

    // The names typed into the port box.
    std::string rfc2217Name() const {
        return "rfc2217://127.0.0.1:" + std::to_string(rfc2217_port_);
    }
    std::string rawName() const { return "tcp://127.0.0.1:" + std::to_string(raw_port_); }

    // Ends it (SIGTERM), as when the radio's computer goes down, and waits until it has ended.
    void stop();
    // Sends it `number`, such as SIGSTOP and SIGCONT to stop it and let it go on.
    void signal(int number) { process_->signal(number); }
    // Starts it again with the same configuration and ports, and waits until both listen.
    void start();

private:
    std::vector<std::string> environment_;
    std::string config_path_;
    int rfc2217_port_ = 0;
    int raw_port_ = 0;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
