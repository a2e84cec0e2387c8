// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/control_lines.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> dtr_on{false};
std::atomic<bool> rts_on{false};

}  // namespace

void setControlLines(ControlLines lines) {
    dtr_on = lines.dtr;
    rts_on = lines.rts;
}

ControlLines controlLines() { return {dtr_on.load(), rts_on.load()}; }

}  // namespace platform
