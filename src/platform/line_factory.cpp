// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/line_factory.h"

#include "platform/network_line.h"
#include "platform/serial_line.h"

namespace platform {

std::unique_ptr<Line> makeLine(const QString& name) {
    if (isNetworkName(name)) return std::make_unique<NetworkLine>();
    return std::make_unique<SerialLine>();
}

}  // namespace platform
