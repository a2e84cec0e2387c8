// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/line_factory.h"

#include "line/flrig_line.h"
#include "line/network_address.h"
#include "line/network_line.h"
#include "line/rigctld_line.h"
#include "line/serial_line.h"

namespace platform {

std::unique_ptr<Line> makeLine(const QString& name) {
    const std::optional<NetworkAddress::Kind> kind = networkKind(name);
    if (!kind) return std::make_unique<SerialLine>();
    switch (*kind) {
        case NetworkAddress::Kind::Raw:
        case NetworkAddress::Kind::Rfc2217:
            return std::make_unique<NetworkLine>();
        case NetworkAddress::Kind::Rigctld:
            return std::make_unique<RigctldLine>();
        case NetworkAddress::Kind::Flrig:
            return std::make_unique<FlrigLine>();
    }
    return std::make_unique<SerialLine>();
}

}  // namespace platform
