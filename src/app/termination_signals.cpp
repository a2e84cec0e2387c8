// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination_signals.h"

#include <QtGlobal>

#include "posix/signal_pipe.h"

#ifdef Q_OS_UNIX
#include <signal.h>

#include <QSocketNotifier>
#include <cstdio>
#include <cstring>
#include <utility>

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)),
      pipe_(std::make_unique<posix::SignalPipe>(
          std::initializer_list<int>{SIGTERM, SIGINT, SIGHUP})) {
    if (!pipe_->valid()) {
        std::fprintf(stderr, "tessaly: cannot watch for termination signals: %s\n",
                     std::strerror(pipe_->error()));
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
    pipe_->drain();
    notifier_->setEnabled(false);
    on_signal_();
    pipe_->restoreDefaults();
}

#else

#include <utility>

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::received() {}

#endif
