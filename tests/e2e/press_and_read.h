// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "panel_process.h"
#include "rig_process.h"

namespace e2e {

// Presses a button in the panel and returns the radio's report of the frame it sent; an empty
// report, with a test failure, when the press failed or the radio got nothing.
inline RigReport pressAndRead(PanelProcess& panel, RigProcess& rig, const std::string& button) {
    EXPECT_EQ(panel.press(button).rfind("ok", 0), 0u) << button;
    auto report = rig.next();
    EXPECT_TRUE(report) << "the radio got nothing from " << button;
    return report.value_or(RigReport{});
}

}  // namespace e2e
