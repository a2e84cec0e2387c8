// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/line_factory.h"

#include <QCoreApplication>

#include "line/network_address.h"
#include "line/serial_line.h"

namespace platform {

// Chooses the line from the name alone: a network scheme's prefix selects that scheme's maker,
// anything else a serial line. A network name that does not parse gives a null line, with the
// expected form in the result.
MadeLine makeLine(const QString& name) {
    const NetworkScheme* scheme = networkScheme(name);
    if (!scheme) return {std::make_unique<SerialLine>(), {}};
    const std::optional<NetworkAddress> address = parseNetworkName(name);
    if (!address) {
        return {nullptr,
                {LineError::OpenFailed,
                 QCoreApplication::translate("Line", scheme->form).arg(scheme->name())}};
    }
    return {scheme->make(*address), {}};
}

}  // namespace platform
