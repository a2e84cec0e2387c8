// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "line/port.h"
#include "panel/panel.h"

namespace windows_tests {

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
inline constexpr Press kPresses[] = {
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
inline constexpr SetPress kSets[] = {
    {"145500", FrequencyUnit::kHz, true, {0x14, 0x55, 0x00, 0x00, 0x01}},
    {"7074000", FrequencyUnit::Hz, true, {0x00, 0x70, 0x74, 0x00, 0x01}},
    {"439987.5", FrequencyUnit::kHz, false, {}},
};

inline std::string hex(const Bytes& frame) {
    std::string text;
    char byte[4];
    for (const std::uint8_t b : frame) {
        std::snprintf(byte, sizeof byte, text.empty() ? "%02X" : " %02X", b);
        text += byte;
    }
    return text;
}

// The panel opens `line` at `baud_rate`, every button is pressed and every kind of frequency set
// (one of them refused), and the panel closes; what the operator reads is checked here, and the
// frames that went out, in order, are written to TESSALY_TEST_FRAMES one a line as "08 00 00 00
// 07", for scripts/windows.sh to compare with what the radio took.
inline void pressEveryButton(const std::string& line, int baud_rate) {
    const char* frames_file = std::getenv("TESSALY_TEST_FRAMES");
    ASSERT_NE(frames_file, nullptr) << "TESSALY_TEST_FRAMES names where the sent frames go";
    std::FILE* frames = std::fopen(frames_file, "w");
    ASSERT_NE(frames, nullptr) << frames_file;

    PanelOnPort p;
    p.panel.open(QString::fromStdString(line), QString::number(baud_rate));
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

}  // namespace windows_tests
