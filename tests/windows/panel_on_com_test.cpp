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
#include "panel/panel.h"
#include "platform/port.h"

namespace {

using cat::Command;
using cat::FrequencyUnit;
using Bytes = std::array<std::uint8_t, 5>;

struct PanelOnPort {
    platform::Port port;
    std::vector<QString> shown;
    panel::Panel panel{port, {[this](const QString& text) { shown.push_back(text); }, [](int) {}}};
};

// Every press, and the frame the radio's CAT chart gives it (FT-857/FT-817 manual).
struct Press {
    const char* what;
    Command command;
    Bytes frame;
};
constexpr Press kPresses[] = {
    {"Lock", Command::Lock, {0x00, 0x00, 0x00, 0x00, 0x00}},
    {"Split on", Command::SplitOn, {0x00, 0x00, 0x00, 0x00, 0x02}},
    {"LSB", Command::ModeLsb, {0x00, 0x00, 0x00, 0x00, 0x07}},
    {"USB", Command::ModeUsb, {0x01, 0x00, 0x00, 0x00, 0x07}},
    {"CW", Command::ModeCw, {0x02, 0x00, 0x00, 0x00, 0x07}},
    {"FM", Command::ModeFm, {0x08, 0x00, 0x00, 0x00, 0x07}},
    {"DIG", Command::ModeDig, {0x0A, 0x00, 0x00, 0x00, 0x07}},
    {"Unlock", Command::Unlock, {0x00, 0x00, 0x00, 0x00, 0x80}},
    {"A/B", Command::ToggleVfo, {0x00, 0x00, 0x00, 0x00, 0x81}},
    {"Split off", Command::SplitOff, {0x00, 0x00, 0x00, 0x00, 0x82}},
};

// Set, and its frame: the frequency in BCD, 10 Hz steps, then opcode 01; a text that is not a
// whole number sends nothing.
struct SetPress {
    const char* typed;
    FrequencyUnit unit;
    bool sent;
    Bytes frame;
};
constexpr SetPress kSets[] = {
    {"145500", FrequencyUnit::kHz, true, {0x14, 0x55, 0x00, 0x00, 0x01}},
    {"7074000", FrequencyUnit::Hz, true, {0x00, 0x70, 0x74, 0x00, 0x01}},
    {"439987.5", FrequencyUnit::kHz, false, {}},
};

std::string hex(const Bytes& frame) {
    std::string text;
    char byte[4];
    for (const std::uint8_t b : frame) {
        std::snprintf(byte, sizeof byte, text.empty() ? "%02X" : " %02X", b);
        text += byte;
    }
    return text;
}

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
    const char* frames_file = std::getenv("TESSALY_TEST_FRAMES");
    ASSERT_NE(frames_file, nullptr) << "TESSALY_TEST_FRAMES names where the sent frames go";
    std::FILE* frames = std::fopen(frames_file, "w");
    ASSERT_NE(frames, nullptr) << frames_file;

    PanelOnPort p;
    p.panel.open(QString::fromStdString(testComPort()), QString::number(testBaudRate()));
    ASSERT_EQ(p.panel.status(), QString::fromUtf8(panel::kPortOpened));
    for (const Press& press : kPresses) {
        const QString before = p.panel.status();
        p.panel.send(press.command);
        EXPECT_EQ(p.panel.status(), before)
            << press.what << ": a command that went out says nothing";
        std::fprintf(frames, "%s\n", hex(press.frame).c_str());
    }
    for (const SetPress& set : kSets) {
        p.panel.setFrequency(QString::fromLatin1(set.typed), set.unit);
        if (set.sent) {
            std::fprintf(frames, "%s\n", hex(set.frame).c_str());
        } else {
            EXPECT_NE(p.panel.status(), QString::fromUtf8(panel::kPortOpened))
                << set.typed << " is refused with a reason";
        }
    }
    std::fclose(frames);
    p.panel.close();
    EXPECT_EQ(p.panel.status(), QString::fromUtf8(panel::kPortClosed));
}

}  // namespace
