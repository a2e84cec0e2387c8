// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination_signals.h"

// clang-format off
// Before Qt's headers, which make `signals` a macro.
#include "posix/signal_pipe.h"
// clang-format on

#include <signal.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <cstdio>
#include <cstring>
#include <utility>

struct TerminationSignals::Watch {
    std::function<void()> on_signal;
    posix::SignalPipe pipe{SIGTERM, SIGINT, SIGHUP};
    QSocketNotifier* notifier = nullptr;

    void received() {
        pipe.drain();
        notifier->setEnabled(false);
        on_signal();
        pipe.restoreDefaults();
    }
};

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : watch_(std::make_unique<Watch>()) {
    watch_->on_signal = std::move(on_signal);
    if (!watch_->pipe.valid()) {
        // The system's own words for why come as it gives them.
        const QString line =
            QCoreApplication::translate("main", "tessaly: cannot watch for termination signals: %1")
                .arg(QString::fromLocal8Bit(std::strerror(watch_->pipe.error())));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return;
    }
    watch_->notifier = new QSocketNotifier(watch_->pipe.readFd(), QSocketNotifier::Read);
    Watch* watch = watch_.get();
    QObject::connect(watch_->notifier, &QSocketNotifier::activated, [watch] { watch->received(); });
}

TerminationSignals::~TerminationSignals() {
    // The notifier goes before the descriptor it watches.
    delete watch_->notifier;
}
