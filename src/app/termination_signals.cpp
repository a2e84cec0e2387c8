// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination_signals.h"

#include <QtGlobal>

#include "posix/signal_pipe.h"

#ifdef Q_OS_UNIX
#include <signal.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <cstdio>
#include <cstring>
#include <utility>

// The pipe is built in the initializer list, so the body can ask whether that worked before it
// hangs a notifier on the descriptor.
TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)),
      pipe_(std::make_unique<posix::SignalPipe>(
          std::initializer_list<int>{SIGTERM, SIGINT, SIGHUP})) {
    // Failure here is not fatal: one line goes to standard error and no notifier is made, so
    // on_signal_ is not called.
    if (!pipe_->valid()) {
        // The system's own words for why come as it gives them.
        const QString line =
            QCoreApplication::translate("main", "tessaly: cannot watch for termination signals: %1")
                .arg(QString::fromLocal8Bit(std::strerror(pipe_->error())));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return;
    }
    notifier_ = new QSocketNotifier(pipe_->readFd(), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { received(); });
}

TerminationSignals::~TerminationSignals() {
    // The notifier goes before the descriptor it watches.
    delete notifier_;
}

void TerminationSignals::received() {
    // The waiting bytes are read first, since the notifier fires for as long as the descriptor is
    // readable.
    pipe_->drain();
    // Switched off before the call, so that an event loop run inside on_signal_ cannot enter here
    // a second time.
    notifier_->setEnabled(false);
    on_signal_();
    pipe_->restoreDefaults();
}

#else

#include <utility>

// Without Unix signals the callback is stored and not called.
TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::received() {}

#endif
