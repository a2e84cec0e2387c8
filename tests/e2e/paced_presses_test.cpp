// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Presses faster than the radio takes frames: a radio that never acknowledges drops frames that
// come closer than 90 ms, and the panel must not send one it would drop.
#include <gtest/gtest.h>

#include <thread>

#include "panel_process.h"
#include "rig_process.h"

namespace e2e {
namespace {

TEST(PacedPresses, KeyRepeatTwentyMsApartReachesARadioWithoutAcknowledgementsUnwarned) {
    RigProcess rig({"--no-ack"});
    PanelProcess panel;
    ASSERT_EQ(panel.open(rig.port()), "Port is openned");

    constexpr int kPresses = 7;
    for (int i = 0; i < kPresses; ++i) {
        // The operator's cadence (Space held down, repeating), not a wait for anything.
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        panel.send("press btnRigModeFm");
    }
    for (int i = 0; i < kPresses; ++i) {
        EXPECT_EQ(panel.answer(), "ok Port is openned") << "press " << i << " reported no failure";
    }
    for (int i = 0; i < kPresses; ++i) {
        const auto report = rig.next();
        ASSERT_TRUE(report) << "the radio got " << i << " frames of " << kPresses;
        EXPECT_EQ(report->bytes, "08 00 00 00 07") << report->line;
        for (const std::string& warning : report->warnings) ADD_FAILURE() << warning;
    }
}

}  // namespace
}  // namespace e2e
