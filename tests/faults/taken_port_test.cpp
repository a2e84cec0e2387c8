// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program takes the port between one open and the next.
#include "holder_process.h"
#include "line_fault_fixture.h"

namespace {

using faults::Button;
using faults::commandButtons;
using faults::LineFaultTest;

// The test's own holder program (tests/support/port_holder.cpp) on the pseudo-terminal.
class Holder : public faults::HolderProcess {
public:
    explicit Holder(const QString& path)
        : HolderProcess(QStringLiteral(PORT_HOLDER_PATH), {path}) {}
};

// The port itself: refused as access refused while held, free again once let go.
TEST(TakenPortAlone, IsRefusedUntilTheOtherProgramLetsGo) {
    pty::PseudoTerminal line;
    const QString path = QString::fromStdString(line.slavePath());
    Holder holder(path);
    ASSERT_TRUE(holder.holds()) << holder.firstLine().toStdString();

    platform::Port port;
    EXPECT_EQ(port.open(path, 4800).error, platform::LineError::AccessRefused);
    EXPECT_FALSE(port.isOpen());

    ASSERT_TRUE(holder.release());
    EXPECT_TRUE(port.open(path, 4800).ok()) << "free again once the holder lets go";
}

using TakenPort = LineFaultTest;

TEST_F(TakenPort, IsNotFreeUntilTheOtherProgramLetsGo) {
    openPty();
    press("btnRigModeUsb");
    expectOnLine({cat::frame_for(cat::Command::ModeUsb)});
    press("btnCloseComPort");
    ASSERT_EQ(status(), "Port closed");

    Holder holder(ptyPath());
    ASSERT_TRUE(holder.holds()) << holder.firstLine().toStdString();

    // Every try while it is held is refused the same way, and nothing reaches the line.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(pressAndStatus("btnOpenComPort"), "Port isn't free") << attempt;
        EXPECT_EQ(indicator(), 0);
        for (const Button& b : commandButtons()) {
            EXPECT_EQ(pressAndStatus(b.name), "Port Not Opened") << b.name;
        }
    }
    expectNothingOnLine();

    ASSERT_TRUE(holder.release());
    EXPECT_EQ(pressAndStatus("btnOpenComPort"), "Port is openned");
    EXPECT_EQ(indicator(), 100);
    press("btnRigVfoAB");
    expectOnLine({cat::frame_for(cat::Command::ToggleVfo)});
}

TEST_F(TakenPort, AnotherProgramCannotTakeItWhileTheWindowHasItOpen) {
    openPty();
    ASSERT_EQ(status(), "Port is openned");
    {
        Holder intruder(ptyPath());
        EXPECT_FALSE(intruder.holds()) << "a second program got an open port";
        EXPECT_TRUE(intruder.firstLine().startsWith("failed"))
            << intruder.firstLine().toStdString();
    }
    press("btnRigSplitOff");
    expectOnLine({cat::frame_for(cat::Command::SplitOff)});
    EXPECT_EQ(status(), "Port is openned");
}

}  // namespace
