// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

// The real panel window in its own process (tessaly-demo, offscreen), worked by its text
// commands: type, press, text, wait, screenshot.
class PanelProcess {
public:
    PanelProcess();
    // Asks it to quit and waits for it.
    ~PanelProcess();

    // Runs one command and returns its answer: "ok ..." or "error ...". Fails the test when the
    // panel does not answer.
    std::string command(const std::string& line);

    // A command sent without waiting for its answer, as an operator's presses come whether or
    // not the window has answered the one before; answer() reads the answers in order.
    void send(const std::string& line);
    std::string answer();

    // type/press helpers; each returns the answer.
    std::string type(const std::string& control, const std::string& text) {
        return command("type " + control + " " + text);
    }
    std::string press(const std::string& button) { return command("press " + button); }
    // Types the port and the rate and presses Open; returns the status box's text.
    std::string open(const std::string& port, const std::string& baud = "4800");

private:
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
