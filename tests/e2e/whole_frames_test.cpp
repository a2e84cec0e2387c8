// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Close pressed right after a press: closing puts back the line settings the port had before
// Open, and a frame still on its way would reach the radio at another rate. Each cycle opens the
// virtual radio's line, sends one frame and closes at once; the radio, in its own process,
// must read every frame whole and at its rate. It judges the rate when it reads, so a frame it
// was scheduled to read only after Close had returned (a loaded machine, 1 in 500 on two busy
// cores) cannot be judged: those are counted and must stay few.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QString>
#include <chrono>
#include <iostream>
#include <string>

#include "cat/commands.h"
#include "line/frame_pacer.h"
#include "line/port.h"
#include "rig_process.h"

namespace e2e {
namespace {

std::string spaced(const cat::Frame& frame) {
    std::string text;
    char hex[4];
    for (const std::uint8_t b : frame) {
        std::snprintf(hex, sizeof hex, text.empty() ? "%02X" : " %02X", b);
        text += hex;
    }
    return text;
}

TEST(CloseRightAfterAPress, EveryFrameReachesTheRadioWhole) {
    constexpr int kCycles = 500;
    RigProcess rig;  // 4800 baud, the radio's default
    // A radio reads its line as the bits come; the virtual one reads when it is scheduled, and on
    // a loaded machine that can be after Close has changed the line. The radio goes first: this
    // side yields to it (and RigProcess raises the radio where it may).
    ::setpriority(PRIO_PROCESS, 0, 10);
    // Unpaced, so that 500 cycles are not 500 waits of the spacing: the radio only warns then.
    platform::Port port(platform::FramePacer(std::chrono::milliseconds(0)));
    const QString name = QString::fromStdString(rig.port());
    int whole = 0;
    // Frames the radio read only after Close had returned and put the old settings back: it
    // judges the rate when it reads, and cannot judge theirs. Too many of them would hide a
    // Close that does not wait for the frame (then the radio reads after it nearly every time).
    int read_late = 0;
    for (int n = 1; n <= kCycles; ++n) {
        SCOPED_TRACE("cycle " + std::to_string(n));
        const platform::LineResult opened = port.open(name, 4800);
        ASSERT_TRUE(opened.ok()) << opened.detail.toStdString();
        // A frame of its own each time (145.000 MHz + n × 10 Hz), so none is taken for another.
        const cat::Frame frame =
            cat::set_frequency_frame(14'500'000 + static_cast<std::uint32_t>(n));
        ASSERT_TRUE(port.write(frame.data(), frame.size()).ok());
        port.close();
        const double closed_at = msOfDay(std::chrono::system_clock::now());

        const std::optional<RigReport> report = rig.next();
        ASSERT_TRUE(report) << "the radio got nothing";
        EXPECT_EQ(report->bytes, spaced(frame)) << report->line;
        const bool garbled = report->line.find("garbled") != std::string::npos;
        const bool late = stampOf(report->line) > closed_at;
        if (garbled && late) {
            ++read_late;
            std::cout << "read after Close had returned: " << report->line << "\n";
        } else {
            EXPECT_FALSE(garbled) << report->line;
        }
        if (report->bytes == spaced(frame) && (!garbled || late)) ++whole;
    }
    EXPECT_EQ(whole, kCycles);
    std::cout << read_late << " of " << kCycles << " frames read after Close had returned\n";
    EXPECT_LE(read_late, kCycles / 20);
}

}  // namespace
}  // namespace e2e
