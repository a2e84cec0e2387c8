// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The other end of the line vanishes mid-session, as when the USB adapter is pulled out.
#include "line_fault_fixture.h"

namespace {

using faults::Button;
using faults::commandButtons;
using faults::LineFaultTest;

// The port itself: the write fails as a broken line, and close and open on a new line recover.
TEST(VanishedPort, FailsTheWriteAndCloseAndOpenRecover) {
    auto line = std::make_unique<pty::PseudoTerminal>();
    platform::Port port;
    ASSERT_TRUE(port.open(QString::fromStdString(line->slavePath()), 4800).ok());
    line->closeMaster();

    const cat::Frame frame = cat::frame_for(cat::Command::ModeFm);
    EXPECT_EQ(port.write(frame.data(), frame.size()).error, platform::LineError::WriteFailed);

    port.close();
    line = std::make_unique<pty::PseudoTerminal>();
    ASSERT_TRUE(port.open(QString::fromStdString(line->slavePath()), 4800).ok());
    ASSERT_TRUE(port.write(frame.data(), frame.size()).ok());
    EXPECT_EQ(line->read(5), faults::bytesOf(frame));
}

using VanishedLine = LineFaultTest;

TEST_F(VanishedLine, EveryCommandSaysTheLineBrokeAndTheWindowGoesOn) {
    openPty();
    press("btnRigModeUsb");
    expectOnLine({cat::frame_for(cat::Command::ModeUsb)});

    pty->closeMaster();
    for (const Button& b : commandButtons()) {
        const QString text = pressAndStatus(b.name);
        EXPECT_TRUE(text.startsWith("Write failed (")) << b.name << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith("close and open the port")) << b.name;
    }
    // Nothing claims the port closed behind the operator's back, and the indicator stays as the
    // handlers left it.
    EXPECT_EQ(indicator(), 100);
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Port isn't openned");

    // The window still takes input while the line is gone.
    typeFrequency("7050");
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "7050");
    press("btnCloseComPort");
    EXPECT_EQ(status(), "Port closed");
    EXPECT_EQ(indicator(), 0);
}

TEST_F(VanishedLine, ANewLineGetsOnlyWhatIsPressedAfterItOpens) {
    openPty();
    pty->closeMaster();
    // Presses while the line is gone, and one more after Close: none may surface on the new line.
    for (const Button& b : commandButtons()) press(b.name);
    press("btnCloseComPort");
    EXPECT_EQ(pressAndStatus("btnRigVfoAB"), "Port Not Opened");

    pty = std::make_unique<pty::PseudoTerminal>();  // the adapter plugged in again
    openPty(QStringLiteral("38400"));
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_EQ(indicator(), 100);

    typeFrequency("7050");
    for (const char* b : {"btnRigModeCw", "btnRigSetFreq", "btnRigSplitOn"}) {
        EXPECT_EQ(pressAndStatus(b), "") << b << " writes without a word";
    }
    expectOnLine({cat::frame_for(cat::Command::ModeCw), cat::set_frequency_frame(705'000),
                  cat::frame_for(cat::Command::SplitOn)});
}

TEST_F(VanishedLine, RepeatedPullsAndPlugsStayClean) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        openPty();
        ASSERT_EQ(status(), "Port is openned");
        press("btnRigLock");
        expectOnLine({cat::frame_for(cat::Command::Lock)});
        pty->closeMaster();
        EXPECT_TRUE(pressAndStatus("btnRigUnlock").startsWith("Write failed"));
        press("btnCloseComPort");
        pty = std::make_unique<pty::PseudoTerminal>();
    }
}

}  // namespace
