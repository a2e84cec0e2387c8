// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace faults {

// A second program holding a port, as another CAT program would: it prints "held" once it has
// the port open and keeps it until its input closes.
class HolderProcess {
public:
    HolderProcess(const QString& program, const QStringList& arguments) {
        process_.start(program, arguments);
        process_.waitForReadyRead(5000);
        first_line_ = process_.readLine().trimmed();
    }
    ~HolderProcess() { release(); }
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    bool holds() const { return first_line_ == "held"; }
    // What it said first, for a test's message when it holds nothing.
    QByteArray firstLine() const { return first_line_; }

    // Lets go of the port and ends; true once it has ended.
    bool release() {
        if (process_.state() == QProcess::NotRunning) return true;
        process_.closeWriteChannel();
        return process_.waitForFinished(5000);
    }

private:
    QProcess process_;
    QByteArray first_line_;
};

}  // namespace faults
