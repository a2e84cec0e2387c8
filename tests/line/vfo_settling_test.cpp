// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Which VFO the radio rests on, from rigctld's answers in a row: another client's excursion to
// VFO B is not taken for it, however the answers fall.
#include "line/vfo_settling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct Answer {
    int at_ms;
    const char* vfo;
};

TEST(VfoSettling, TakesTheVfoNamedWithoutABreakForLongEnough) {
    static_assert(VfoSettling::kSettleMs == 100, "the cases' times are for 100 ms");
    const struct {
        const char* name;
        std::vector<Answer> answers;  // asked until the line has enough, within 300 ms
        int enough_at_ms;             // the answer after which take() said enough
        std::string vfo;
    } cases[] = {
        {"the radio rests on VFO A", {{0, "VFOA"}, {50, "VFOA"}, {100, "VFOA"}}, 100, "VFOA"},
        {"the radio rests on VFO B", {{0, "VFOB"}, {60, "VFOB"}, {105, "VFOB"}}, 105, "VFOB"},
        {"another client's excursion to VFO B ends",
         {{0, "VFOB"}, {20, "VFOB"}, {40, "VFOB"}, {60, "VFOA"}, {110, "VFOA"}, {160, "VFOA"}},
         160,
         "VFOA"},
        {"an excursion begins as the line asks",
         {{0, "VFOA"}, {30, "VFOB"}, {80, "VFOA"}, {150, "VFOA"}, {180, "VFOA"}},
         180,
         "VFOA"},
        {"no VFO named long enough: the one named longest",
         {{0, "VFOB"}, {90, "VFOA"}, {120, "VFOB"}, {210, "VFOA"}, {300, "VFOA"}},
         300,
         "VFOB"},
        {"as long each: the first named",
         {{0, "VFOA"}, {75, "VFOB"}, {150, "VFOA"}, {225, "VFOB"}, {300, "VFOB"}},
         300,
         "VFOA"},
        {"rigctld names none", {{0, ""}, {100, ""}}, 100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VfoSettling::Clock::time_point start{};
        VfoSettling settling(start + std::chrono::milliseconds(300));
        int enough_at = -1;
        for (const Answer& answer : c.answers) {
            ASSERT_EQ(enough_at, -1) << "asked on after enough";
            if (settling.take(answer.vfo, start + std::chrono::milliseconds(answer.at_ms))) {
                enough_at = answer.at_ms;
            }
        }
        EXPECT_EQ(enough_at, c.enough_at_ms);
        EXPECT_EQ(settling.vfo(), c.vfo);
    }
}

}  // namespace
}  // namespace platform
