// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace e2e {
namespace {

// The sanitizer builds start slowly on a busy machine.
constexpr std::chrono::milliseconds kTimeout{20000};

}  // namespace

// Talks to the panel one line at a time over the child's input and output, and waits for "ready"
// before any command goes out. Answers carry no mark of their command, so each send() needs its
// answer() before command() is used again, or command() returns an older answer.
PanelProcess::PanelProcess() {
    process_ = std::make_unique<ChildProcess>(PANEL_PATH, std::vector<std::string>{});
    const auto ready = process_->readLine(kTimeout);
    if (ready != "ready") throw std::runtime_error("the panel did not come up");
}

PanelProcess::~PanelProcess() {
    process_->writeLine("quit");
    process_->closeInput();
    process_->waitExit(kTimeout);
}

std::string PanelProcess::command(const std::string& line) {
    process_->writeLine(line);
    const auto answer = process_->readLine(kTimeout);
    EXPECT_TRUE(answer.has_value()) << "no answer to: " << line;
    return answer.value_or("");
}

void PanelProcess::send(const std::string& line) { process_->writeLine(line); }

std::string PanelProcess::answer() {
    const auto answer = process_->readLine(kTimeout);
    EXPECT_TRUE(answer.has_value()) << "no answer";
    return answer.value_or("");
}

std::string PanelProcess::open(const std::string& port, const std::string& baud) {
    type("comboBox1", port);
    type("comboBoxBaudRate", baud);
    const std::string answer = press("btnOpenComPort");
    // Drops the leading "ok ", so "ok Port is openned" becomes "Port is openned"; an empty answer
    // passes through unchanged.
    return answer.size() > 3 ? answer.substr(3) : answer;
}

}  // namespace e2e
