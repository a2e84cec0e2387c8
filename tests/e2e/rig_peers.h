// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "every_press.h"
#include "panel_process.h"
#include "rig_process.h"

namespace e2e {

// The reads the programs that hold the radio poll with: frequency and mode, receiver and
// transmitter status, EEPROM and (the FT-817) the transmit meters.
inline bool isPoll(const std::string& bytes) {
    const std::string opcode = bytes.size() == 14 ? bytes.substr(12) : "";
    return opcode == "03" || opcode == "E7" || opcode == "F7" || opcode == "BB" || opcode == "BD";
}

// Frames the radio read as something other than whole frames.
inline bool torn(const RigReport& report) {
    return report.warned("garbage") || report.warned("dropped") ||
           report.line.find("unknown opcode") != std::string::npos;
}

// The radio's report of the next frame that is not a poll, within 10 s however often the program
// holding the radio polls meanwhile; the polls between must be whole.
inline std::optional<RigReport> nextPanelFrame(RigProcess& rig) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        auto report = rig.next();
        if (!report) break;
        EXPECT_FALSE(torn(*report)) << report->line;
        if (!isPoll(report->bytes)) return report;
    }
    return std::nullopt;
}

// Presses every button, at least 100 ms apart, and checks each frame reached the radio exactly,
// in order, with nothing said against it.
inline void pressEveryButton(PanelProcess& panel, RigProcess& rig) {
    std::chrono::steady_clock::time_point last{};
    for (const auto& p : kEveryPress) {
        SCOPED_TRACE(p.button);
        std::this_thread::sleep_until(last + std::chrono::milliseconds(100));
        last = std::chrono::steady_clock::now();
        EXPECT_EQ(panel.press(p.button).rfind("ok", 0), 0u);
        const auto report = nextPanelFrame(rig);
        ASSERT_TRUE(report) << "the radio got nothing";
        EXPECT_EQ(report->bytes, p.bytes) << report->line;
        EXPECT_TRUE(report->warnings.empty()) << report->warnings.front();
    }
}

}  // namespace e2e
