// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel and the virtual radio as separate processes, the way a user runs them. What the
// panel did is judged by the radio's own reading of the frames, never by the panel.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <optional>

#include "panel_process.h"
#include "press_and_read.h"
#include "rig_process.h"

namespace e2e {
namespace {

using State = std::map<std::string, std::string>;

// Drives the panel by its text commands, then checks the report the rig gives of the frame it
// received. The fixture gives each test a fresh rig and panel joined at 4800 baud, so no mode or
// frequency carries over; the PanelAgainstRig tests build their own pair because they vary the
// rate. Reports are read in order, so one left unread would be taken for the next press's.
class PanelAndRig : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(panel->open(rig->port()), "Port is openned"); }

    RigReport pressAndRead(const std::string& button) {
        return e2e::pressAndRead(*panel, *rig, button);
    }

    // Declared first, so the panel closes its port before the radio goes.
    std::unique_ptr<RigProcess> rig = std::make_unique<RigProcess>();
    std::unique_ptr<PanelProcess> panel = std::make_unique<PanelProcess>();
};

TEST_F(PanelAndRig, EveryButtonChangesTheRadioAsItSays) {
    const struct {
        const char* button;
        const char* bytes;
        const char* key;
        const char* value;
    } steps[] = {
        {"btnRigModeFm", "08 00 00 00 07", "a_mode", "FM"},
        {"btnRigModeCw", "02 00 00 00 07", "a_mode", "CW"},
        {"btnRigModeDig", "0A 00 00 00 07", "a_mode", "DIG"},
        {"btnRigModeLsb", "00 00 00 00 07", "a_mode", "LSB"},
        {"btnRigModeUsb", "01 00 00 00 07", "a_mode", "USB"},
        {"btnRigLock", "00 00 00 00 00", "lock", "on"},
        {"btnRigUnlock", "00 00 00 00 80", "lock", "off"},
        {"btnRigSplitOn", "00 00 00 00 02", "split", "on"},
        {"btnRigSplitOff", "00 00 00 00 82", "split", "off"},
        {"btnRigVfoAB", "00 00 00 00 81", "vfo", "B"},
        {"btnRigModeFm", "08 00 00 00 07", "b_mode", "FM"},        // now on VFO B; A keeps USB
        {"btnRigSetFreq", "14 57 25 00 01", "b_hz", "145725000"},  // the default text, kHz
        {"btnRigVfoAB", "00 00 00 00 81", "vfo", "A"},
    };
    // Carries the whole radio state from step to step and changes one key each time, so a button
    // that also disturbs another setting fails. After the first btnRigVfoAB, for instance, FM must
    // appear in b_mode while a_mode stays USB.
    State expected = rig->start().state;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " -> " + step.key + "=" + step.value);
        const RigReport report = pressAndRead(step.button);
        EXPECT_EQ(report.bytes, step.bytes) << report.line;
        expected[step.key] = step.value;
        // Taken from the report itself, which leaves the frame counter out of the comparison
        // below.
        expected["frames"] = report.state.at("frames");
        EXPECT_EQ(report.state, expected) << report.line;
    }
}

// The frame carries the frequency as eight decimal digits in 10 Hz steps: 145725 kHz is 14572500
// steps, sent as 14 57 25 00. The largest kHz entry that fits is therefore 999999, or 99999900
// steps. 42949673 kHz would be 4294967300 steps, which is 4 more than 32 bits can count, so it
// must be refused and not sent as a tiny frequency.
TEST_F(PanelAndRig, TypedFrequenciesReachTheRadioOrNothingIsSent) {
    const struct {
        const char* text;
        bool hz;
        std::optional<const char*> radio_hz;  // none: nothing may be sent
        bool in_band = true;                  // false: sent, but the radio refuses to tune it
    } cases[] = {
        {"145725", false, "145725000"},
        {"7050", false, "7050000"},
        {"14250", false, "14250000"},
        {"  +14070  ", false, "14070000"},
        {"999999", false, "999999000", false},
        {"145725000", true, "145725000"},
        {"145725009", true, "145725000"},  // the units digit of Hz is dropped
        {"10", true, "10", false},
        {"9", true, "0", false},
        {"-5", true, "0", false},
        {"999999999", true, "999999990", false},
        {"1000000", false, std::nullopt},   // nine digits of 10 Hz steps
        {"42949673", false, std::nullopt},  // would wrap to 4 steps
        {"-1", false, std::nullopt},
        {"-15", true, std::nullopt},
        {"1000000000", true, std::nullopt},
        {"2147483648", true, std::nullopt},  // not a 32-bit number
        {"145.725", false, std::nullopt},
        {"145725kHz", false, std::nullopt},
        {"", false, std::nullopt},
    };
    // The last frequency the radio accepted, carried across rows. After 14070 kHz is tuned, the
    // refused 999999 must leave it at 14070000.
    std::string radio_hz = rig->start().state.at("a_hz");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" in " + (c.hz ? "Hz" : "kHz"));
        panel->type("txtRigFreq", c.text);
        // The same panel serves every row, so the unit is chosen anew each time and not inherited
        // from the row before.
        panel->press(c.hz ? "radioBtnRigHz" : "radioBtnRigkHz");
        const std::string answer = panel->press("btnRigSetFreq");
        if (c.radio_hz) {
            const auto report = rig->next();
            ASSERT_TRUE(report);
            // Four frequency bytes with their spaces take 12 characters, so this leaves the fifth
            // byte, the command.
            EXPECT_EQ(report->bytes.substr(12), "01") << report->line;
            if (c.in_band) {
                EXPECT_EQ(report->state.at("a_hz"), *c.radio_hz) << report->line;
                radio_hz = *c.radio_hz;
            } else {
                // For these rows the table's frequency only says that a frame is due; the radio
                // must warn and stay where it was.
                EXPECT_TRUE(report->warned("outside the radio's bands")) << report->line;
                EXPECT_EQ(report->state.at("a_hz"), radio_hz) << report->line;
            }
        } else {
            // The operator is told, and the next frame the radio sees is the next button's.
            EXPECT_NE(answer.find("Frequency"), std::string::npos) << answer;
            const RigReport next = pressAndRead("btnRigLock");
            EXPECT_EQ(next.bytes, "00 00 00 00 00") << next.line;
            EXPECT_EQ(next.state.at("a_hz"), radio_hz);
        }
    }
}

TEST_F(PanelAndRig, AClosedPortSendsNothingAndReopeningWorks) {
    EXPECT_EQ(panel->press("btnCloseComPort"), "ok Port closed");
    // The ok means the command was carried out; the text after it is the status box, which tells
    // that nothing was sent.
    EXPECT_EQ(panel->press("btnRigSplitOn"), "ok Port Not Opened");
    EXPECT_EQ(panel->open(rig->port()), "Port is openned");
    const RigReport report = pressAndRead("btnRigSplitOff");
    EXPECT_EQ(report.bytes, "00 00 00 00 82") << "split on must never have reached the radio";
}

TEST(PanelAgainstRig, TheWrongRateReachesTheRadioAsGarbage) {
    RigProcess rig;
    PanelProcess panel;
    ASSERT_EQ(panel.open(rig.port(), "9600"), "Port is openned");
    panel.press("btnRigModeFm");
    const auto garbled = rig.next();
    ASSERT_TRUE(garbled);
    EXPECT_TRUE(garbled->warned("the line runs at 9600 baud, the radio at 4800")) << garbled->line;
    EXPECT_TRUE(garbled->warned("the radio would see garbage"));
    // Still the mode from before the press, so the garbled frame changed nothing.
    EXPECT_EQ(garbled->state.at("a_mode"), "USB");

    panel.press("btnCloseComPort");
    ASSERT_EQ(panel.open(rig.port(), "4800"), "Port is openned");
    panel.press("btnRigModeFm");
    const auto taken = rig.next();
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->warned("garbage")) << taken->line;
    EXPECT_EQ(taken->state.at("a_mode"), "FM");
}

TEST(PanelAgainstRig, ARadioAt38400ThroughItsLink) {
    // The process id keeps test processes running at the same time from sharing a link name.
    const std::string link = testing::TempDir() + "tessaly-e2e-ft857-" + std::to_string(getpid());
    RigProcess rig({"--baud", "38400", "--link", link});
    {
        PanelProcess panel;
        ASSERT_EQ(panel.open(link, "38400"), "Port is openned");
        panel.type("txtRigFreq", "7074");
        panel.press("btnRigSetFreq");
        const auto report = rig.next();
        ASSERT_TRUE(report);
        EXPECT_TRUE(report->warnings.empty());
        EXPECT_EQ(report->state.at("a_hz"), "7074000");
    }
    // The inner block has already ended the panel, so the rig is told to stop only after its
    // client has gone.
    rig.process().signal(SIGTERM);
    EXPECT_EQ(rig.process().waitExit(std::chrono::seconds(5)), 0);
}

// The headless driver types whatever UTF-8 text it is told to, as it stands: letters beyond
// ASCII, Japanese, a character beyond the basic plane, a control character among them.
TEST(PanelProcessTyping, AnyUtf8TextIsTypedAsItStands) {
    PanelProcess panel;
    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        {"comboBox1", "rigctld://b\u00FCcher.example"},
        {"comboBox1", "\u30DD\u30FC\u30C8\u6771\u4EAC"},
        {"txtRigFreq", "\uFF11\uFF14\uFF15"},
        {"comboBox1", "\U0001F4FB COM1"},
        {"comboBox1", "a\u202Eb\x1B c\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string answer = panel.type(c.control, c.text);
        EXPECT_EQ(answer, "ok " + std::string(c.text));
        EXPECT_EQ(panel.command("text " + std::string(c.control)), "ok " + std::string(c.text));
    }
    // What was typed is what the panel opens, and names.
    EXPECT_EQ(panel.open("\u30DD\u30FC\u30C8\u6771\u4EAC"),
              "Can't open \u2068\u30DD\u30FC\u30C8\u6771\u4EAC\u2069: no such port");
}

}  // namespace
}  // namespace e2e
