// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cat/commands.h"
#include "window_fixture.h"

namespace faults {

using Bytes = std::vector<std::uint8_t>;

// A command button of the window and the frame a press of it puts on the line (Set with the
// default frequency text, 145725 kHz). The window's frames against literal bytes are checked in
// tests/ui; here the window's own table of buttons says what to press.
struct Button {
    const char* name;
    cat::Frame frame;
};

inline const std::vector<Button>& commandButtons() {
    static const std::vector<Button> buttons = [] {
        std::vector<Button> all;
        for (const Project4::MyForm1::CommandButton& b : Project4::MyForm1::commandButtons()) {
            all.push_back({b.name, b.command == cat::Command::SetFrequency
                                       ? cat::set_frequency_frame(14'572'500)
                                       : cat::frame_for(b.command)});
        }
        return all;
    }();
    return buttons;
}

inline Bytes bytesOf(const cat::Frame& frame) { return Bytes(frame.begin(), frame.end()); }

// The window test with what a fault needs on top: presses whose outcome is checked, and the
// exact bytes that reached the other end.
class LineFaultTest : public testsupport::WindowTest {
protected:
    // Presses `button` and returns the status text it left; the box is cleared first, so a
    // press that writes nothing shows as an empty text.
    QString pressAndStatus(const char* button) {
        control<QPlainTextEdit>("textBox1")->clear();
        press(button);
        return status();
    }

    // The line carries exactly `frames`, whole and in order, and nothing more.
    void expectOnLine(const std::vector<cat::Frame>& frames) {
        Bytes want;
        for (const cat::Frame& f : frames) want.insert(want.end(), f.begin(), f.end());
        EXPECT_EQ(pty->read(want.size()), want);
        EXPECT_TRUE(pty->drain().empty()) << "nothing beyond the frames";
    }

    void expectNothingOnLine() { EXPECT_TRUE(pty->drain().empty()); }
};

}  // namespace faults
