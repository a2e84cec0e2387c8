// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's rules on a Windows COM port: what the operator reads after Open, Close and each
// command, and the frames that leave. The bytes that reach the radio are checked where the radio
// is: scripts/windows.sh compares the virtual radio's log with the frames this test writes to
// TESSALY_TEST_FRAMES, in order.
#include <gtest/gtest.h>
#include <windows.h>

#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "com_port.h"
#include "line/port.h"
#include "panel/panel.h"
#include "panel_presses.h"

namespace {

using windows_tests::PanelOnPort;

TEST(WindowsPanel, AMissingPortIsSaidPlainly) {
    PanelOnPort p;
    p.panel.open(QStringLiteral("COM197"), QStringLiteral("4800"));
    EXPECT_EQ(p.panel.status(), QStringLiteral("Can't open COM197: no such port"));
    EXPECT_FALSE(p.port.isOpen());
}

TEST(WindowsPanel, APortAnotherProgramHoldsIsNotFree) {
    REQUIRE_TEST_COM_PORT();
    if (!systemKeepsOneHolder(testComPort())) {
        GTEST_SKIP() << "this system lets two programs have a COM port (wine); Windows does not";
    }
    const std::wstring device = L"\\\\.\\" + QString::fromStdString(testComPort()).toStdWString();
    HANDLE other = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE) << GetLastError();
    PanelOnPort p;
    p.panel.open(QString::fromStdString(testComPort()), QString::number(testBaudRate()));
    EXPECT_EQ(p.panel.status(), QString::fromUtf8(panel::kPortNotFree));
    EXPECT_FALSE(p.port.isOpen());
    CloseHandle(other);
    p.panel.open(QString::fromStdString(testComPort()), QString::number(testBaudRate()));
    EXPECT_EQ(p.panel.status(), QString::fromUtf8(panel::kPortOpened));
}

TEST(WindowsPanel, APortTheSystemRefusesIsNotFree) {
    REQUIRE_REFUSED_COM_PORT();
    PanelOnPort p;
    p.panel.open(QString::fromStdString(refusedComPort()), QStringLiteral("4800"));
    EXPECT_EQ(p.panel.status(), QString::fromUtf8(panel::kPortNotFree));
    EXPECT_FALSE(p.port.isOpen());
}

TEST(WindowsPanel, EveryPressReachesTheRadioAsItsFrame) {
    REQUIRE_TEST_COM_PORT();
    windows_tests::pressEveryButton(testComPort(), testBaudRate());
}

}  // namespace
