// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/ioctl.h>

#include <fstream>
#include <string>
#include <utility>

namespace testsupport {

// A line's DTR and RTS.
struct ModemLines {
    bool dtr = false;
    bool rts = false;
};

// What a trace of modem_line_trace (loaded with LD_PRELOAD, writing to $TESSALY_MODEM_TRACE)
// says of a program's changes to its lines.
struct ModemTrace {
    int changes = 0;  // how many calls changed the lines
    ModemLines end;   // where they ended, from the state given
};

inline ModemTrace readModemTrace(const std::string& path, ModemLines before) {
    std::ifstream in(path);
    std::string what;
    int bits = 0;
    ModemTrace trace{0, before};
    while (in >> what >> bits) {
        ++trace.changes;
        for (auto [bit, on] : {std::pair<int, bool*>{TIOCM_DTR, &trace.end.dtr},
                               std::pair<int, bool*>{TIOCM_RTS, &trace.end.rts}}) {
            if (what == "all") *on = bits & bit;
            if (what == "set" && (bits & bit)) *on = true;
            if (what == "clear" && (bits & bit)) *on = false;
        }
    }
    return trace;
}

}  // namespace testsupport
