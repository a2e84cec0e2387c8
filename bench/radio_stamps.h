// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "rig_process.h"

// The virtual radio's own stamps of the frames it reads, for the benchmarks that time a frame's
// way to the radio in another process.
namespace radiostamps {

// The next frame that is not one of the holding program's polls.
inline std::optional<e2e::RigReport> nextFrame(e2e::RigProcess& rig) {
    while (auto report = rig.next()) {
        const std::string opcode = report->bytes.size() == 14 ? report->bytes.substr(12) : "";
        if (opcode != "03" && opcode != "E7" && opcode != "F7" && opcode != "BB" &&
            opcode != "BD") {
            return report;
        }
    }
    return std::nullopt;
}

using e2e::msOfDay;
using e2e::stampOf;

}  // namespace radiostamps
