// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/alarm.h"

#include <QTimer>
#include <utility>

namespace panel {

TimerAlarm::TimerAlarm() = default;
TimerAlarm::~TimerAlarm() = default;

void TimerAlarm::start(std::chrono::milliseconds after, std::function<void()> ring) {
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        timer_->setSingleShot(true);
        // A coarse timer may ring up to 5 % early; the frame would then wait out the rest in the
        // pacer, holding the window.
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            // Taken first: the ring may arm the alarm again.
            std::function<void()> ring_now = std::move(ring_);
            ring_ = nullptr;
            if (ring_now) ring_now();
        });
    }
    ring_ = std::move(ring);
    timer_->start(after);
}

void TimerAlarm::stop() {
    if (timer_) timer_->stop();
    ring_ = nullptr;
}

}  // namespace panel
