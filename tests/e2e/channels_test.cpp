// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A channel list written by CHIRP's own CSV writer, opened in the real panel and picked channel
// by channel: every frame of each pick at the virtual radio, in order and paced, through a serial
// pseudo-terminal, through rigctld and through flrig; two quick picks ending on the second, whole;
// the rows the radio cannot take never pickable.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "flrig_process.h"
#include "panel_process.h"
#include "peer_program.h"
#include "rig_peers.h"
#include "rig_process.h"
#include "rigctld_process.h"

namespace e2e {
namespace {

// The rows of tests/support/chirp_list.py, by their place in the list.
struct PickCase {
    int entry;
    const char* name;
    std::vector<std::string> frames;
};

const PickCase kPicks[] = {
    {0,
     "Bristol RPT: FM, -600 kHz, tone 118.8 Hz",
     {"08 00 00 00 07", "14 56 62 50 01", "09 00 00 00 09", "00 06 00 00 F9", "4A 00 00 00 0A",
      "11 88 11 88 0B"}},
    {1,
     "GB3TSQL: FM, +1.6 MHz, tone squelch 67.0 Hz",
     {"08 00 00 00 07", "43 32 00 00 01", "49 00 00 00 09", "00 16 00 00 F9", "2A 00 00 00 0A",
      "06 70 06 70 0B"}},
    {2,
     "DCS Kanal: FM-N simplex, DCS 023",
     {"88 00 00 00 07", "14 56 00 00 01", "89 00 00 00 09", "0A 00 00 00 0A", "00 23 00 23 0C"}},
    {3,
     "S20: FM simplex, no tone",
     {"08 00 00 00 07", "14 55 00 00 01", "89 00 00 00 09", "8A 00 00 00 0A"}},
    {4, "40m FT8: USB", {"01 00 00 00 07", "00 70 74 00 01"}},
    {5, "80m SSB: LSB", {"00 00 00 00 07", "00 36 50 00 01"}},
    {6, "20m CW: CW", {"02 00 00 00 07", "01 40 60 00 01"}},
    {7, "Airband: AM", {"04 00 00 00 07", "12 75 00 00 01"}},
    {8,
     "Радио Москва: FM simplex",
     {"08 00 00 00 07", "14 57 50 00 01", "89 00 00 00 09", "8A 00 00 00 0A"}},
    {9,
     "東京レピータ: FM, -5 MHz, tone 88.5 Hz",
     {"08 00 00 00 07", "43 95 00 00 01", "09 00 00 00 09", "00 50 00 00 F9", "4A 00 00 00 0A",
      "08 85 08 85 0B"}},
};
// Wide FM, cross tone, D-STAR, DCS 017, odd split.
const int kRefused[] = {10, 11, 12, 13, 14};

// The list as CHIRP writes it, in a folder of the test's own.
class ChirpList {
public:
    ChirpList() {
        char pattern[] = "/tmp/tessaly-channels-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr) throw std::runtime_error("no temporary folder");
        folder_ = made;
        path_ = folder_ + "/chirp.csv";
        const std::string command =
            "/usr/bin/python3 " + std::string(CHIRP_LIST_SCRIPT) + " " + path_;
        const int status = std::system(command.c_str());
        written_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        missing_ = WIFEXITED(status) && WEXITSTATUS(status) == 77;
    }
    ~ChirpList() { std::system(("rm -rf " + folder_).c_str()); }

    const std::string& path() const { return path_; }
    bool written() const { return written_; }
    bool missing() const { return missing_; }

private:
    std::string folder_;
    std::string path_;
    bool written_ = false;
    bool missing_ = false;
};

#define NEED_CHIRP_LIST(list)                                                            \
    do {                                                                                 \
        if ((list).missing()) {                                                          \
            const char* missing_ = "chirp is not installed (bash scripts/deps.sh test)"; \
            if (::e2e::peersRequired()) FAIL() << missing_;                              \
            GTEST_SKIP() << missing_;                                                    \
        }                                                                                \
        ASSERT_TRUE((list).written()) << "CHIRP's writer failed";                        \
    } while (false)

// The radio behind one kind of line, and the name the panel opens it by.
struct Radio {
    virtual ~Radio() = default;
    virtual std::string name() = 0;
    std::unique_ptr<RigProcess> rig =
        std::make_unique<RigProcess>(std::vector<std::string>{"--model", "857"});
};

struct SerialRadio : Radio {
    std::string name() override { return rig->port(); }
};

struct RigctldRadio : Radio {
    RigctldRadio() : daemon(std::make_unique<RigctldProcess>(rig->port(), "1022")) {
        // Hamlib swaps the VFOs twice as it opens the radio: its own frames, before the panel's.
        for (int swaps = 0; swaps < 2;) {
            const auto report = rig->next();
            if (!report) throw std::runtime_error("rigctld did not open the radio");
            if (report->bytes == "00 00 00 00 81") ++swaps;
        }
    }
    std::string name() override { return daemon->name(); }
    std::unique_ptr<RigctldProcess> daemon;
};

struct FlrigRadio : Radio {
    FlrigRadio() : flrig(std::make_unique<FlrigProcess>(rig->port(), "FT-857D")) {
        for (int polls = 0; polls < 3;) {
            const auto report = rig->next(std::chrono::seconds(30));
            if (!report) throw std::runtime_error("flrig did not poll the radio");
            if (report->bytes.size() == 14 && report->bytes.substr(12) == "E7") ++polls;
        }
    }
    std::string name() override { return flrig->name(); }
    std::unique_ptr<FlrigProcess> flrig;
};

enum class Line { Serial, Rigctld, Flrig };

std::unique_ptr<Radio> radioOn(Line line) {
    switch (line) {
        case Line::Serial:
            return std::make_unique<SerialRadio>();
        case Line::Rigctld:
            return std::make_unique<RigctldRadio>();
        case Line::Flrig:
            return std::make_unique<FlrigRadio>();
    }
    return nullptr;
}

class ChannelsFromChirp : public ::testing::TestWithParam<Line> {
protected:
    void SetUp() override {
        if (GetParam() == Line::Rigctld) E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
        if (GetParam() == Line::Flrig) {
            E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
            E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
        }
        NEED_CHIRP_LIST(list);
        radio = radioOn(GetParam());
        panel = std::make_unique<PanelProcess>();
        ASSERT_EQ(panel->open(radio->name()), "Port is openned");
        ASSERT_EQ(panel->command("channels " + list.path()), "ok chirp.csv: channels read: 15");
    }

    ChirpList list;
    std::unique_ptr<Radio> radio;
    std::unique_ptr<PanelProcess> panel;
};

TEST_P(ChannelsFromChirp, EveryPickPutsItsFramesOnTheRadioInOrderAndPaced) {
    for (const PickCase& pick : kPicks) {
        SCOPED_TRACE(pick.name);
        EXPECT_EQ(panel->command("choose comboBoxRigChannel " + std::to_string(pick.entry))
                      .rfind("ok", 0),
                  0u);
        // The window runs while the pick's frames take their turns: 200 ms after the frequency,
        // 100 ms after the others.
        panel->command("wait " + std::to_string(100 * pick.frames.size() + 200));
        for (const std::string& frame : pick.frames) {
            const auto report = nextPanelFrame(*radio->rig);
            ASSERT_TRUE(report) << "the radio did not get " << frame;
            EXPECT_EQ(report->bytes, frame) << report->line;
            // The radio says so when a frame comes closer than it takes them.
            EXPECT_TRUE(report->warnings.empty()) << report->warnings.front();
        }
    }
    // Nothing of a pick is left over, and nothing is said against a pick.
    EXPECT_EQ(panel->command("text textBox1"), "ok chirp.csv: channels read: 15");
    for (int entry : kRefused) {
        EXPECT_EQ(
            panel->command("choose comboBoxRigChannel " + std::to_string(entry)),
            "error entry " + std::to_string(entry) + " of comboBoxRigChannel cannot be chosen");
    }
}

// The repeater's mode goes at once; the rest of it waits, and the sideband pick takes its place.
TEST_P(ChannelsFromChirp, TwoQuickPicksEndOnTheSecondWhole) {
    // Through flrig, Open's read of the radio is the frame before the first pick's: past its
    // spacing, the pick's mode goes at once on every line.
    panel->command("wait 200");
    panel->send("choose comboBoxRigChannel 0");
    panel->send("choose comboBoxRigChannel 4");
    EXPECT_EQ(panel->answer().rfind("ok", 0), 0u);
    EXPECT_EQ(panel->answer().rfind("ok", 0), 0u);
    panel->command("wait 1000");
    std::vector<std::string> got;
    std::optional<RigReport> last;
    while (got.size() < 3) {
        last = nextPanelFrame(*radio->rig);
        ASSERT_TRUE(last) << "the radio got " << got.size() << " frames";
        got.push_back(last->bytes);
    }
    EXPECT_EQ(got,
              (std::vector<std::string>{"08 00 00 00 07", "01 00 00 00 07", "00 70 74 00 01"}));
    EXPECT_EQ(last->state["a_hz"], "7074000");
    EXPECT_EQ(last->state["a_mode"], "USB");
    // No frame of the first pick comes after the second's (flrig's polls go on meanwhile).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < until) {
        const auto report = radio->rig->next(std::chrono::milliseconds(300));
        if (!report) break;
        EXPECT_TRUE(isPoll(report->bytes)) << report->line;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ChannelsFromChirp,
                         ::testing::Values(Line::Serial, Line::Rigctld, Line::Flrig),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Line::Serial:
                                     return std::string("Serial");
                                 case Line::Rigctld:
                                     return std::string("Rigctld");
                                 case Line::Flrig:
                                     return std::string("Flrig");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace e2e
