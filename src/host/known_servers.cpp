// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QString>

#include "host/local_servers.h"

namespace platform {

LocalServer localServerEntry(const KnownServer& known, const std::string& program) {
    const QString label = QString::fromUtf8(known.label);
    QString description;
    if (program == known.program) {
        description = QCoreApplication::translate("LocalServers", "%1 on this machine, port %2")
                          .arg(label)
                          .arg(known.port);
    } else {
        const QString who = program.empty()
                                ? QCoreApplication::translate("LocalServers", "a program")
                                : QString::fromStdString(program);
        //: %1, a program that is not %3, listens on port %2, the port %3 listens on by default.
        description = QCoreApplication::translate(
                          "LocalServers", "%1 on this machine, port %2, the usual port of %3")
                          .arg(who)
                          .arg(known.port)
                          .arg(label);
    }
    return {known.name, description.toStdString()};
}

}  // namespace platform
