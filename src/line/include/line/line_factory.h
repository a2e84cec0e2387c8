// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "line/line.h"

namespace platform {

// The one place that picks the kind of line for a name, by its network scheme (kNetworkSchemes):
// rfc2217://HOST:PORT and tcp://HOST:PORT are serial servers on the network, rigctld:// and
// flrig:// the programs that hold a radio, every other name a local serial port. The line is made
// closed; its open() takes the same name.
std::unique_ptr<Line> makeLine(const QString& name);

}  // namespace platform
