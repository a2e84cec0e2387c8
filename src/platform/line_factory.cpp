// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/line_factory.h"

#include "platform/flrig_line.h"
#include "platform/network_line.h"
#include "platform/rigctld_line.h"
#include "platform/serial_line.h"

namespace platform {

// Picks the class from the name alone: two network kinds have classes of their own, and a name
// without a network kind is taken as a serial port.
std::unique_ptr<Line> makeLine(const QString& name) {
    const std::optional<NetworkAddress::Kind> kind = networkKind(name);
    if (kind == NetworkAddress::Kind::Rigctld) return std::make_unique<RigctldLine>();
    if (kind == NetworkAddress::Kind::Flrig) return std::make_unique<FlrigLine>();
    // Comes after both tests above, since it holds for those kinds too.
    if (kind) return std::make_unique<NetworkLine>();
    return std::make_unique<SerialLine>();
}

}  // namespace platform
