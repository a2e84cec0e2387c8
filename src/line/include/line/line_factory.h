// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "line/line.h"

namespace platform {

// The line a name names, made closed, or why there is none.
struct MadeLine {
    std::unique_ptr<Line> line;
    LineResult failure;  // when there is no line: OpenFailed, and how to write the name
};

// The one place that picks the kind of line for a name, by its network scheme's row
// (kNetworkSchemes), which also reads the address once and makes the line for it:
// rfc2217://HOST:PORT and tcp://HOST:PORT are serial servers on the network, rigctld:// and
// flrig:// the programs that hold a radio, every other name a local serial port. A network name
// that cannot be read makes no line. The line's open() takes the same name.
MadeLine makeLine(const QString& name);

}  // namespace platform
