// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace panel {

// A single wake-up on the panel's own thread, for the tuning step that waits for its turn on the
// line: armed again, it forgets the earlier time. The panel takes one of these so that its tests
// can pass the time in.
class Alarm {
public:
    virtual ~Alarm() = default;
    // Calls `ring` once, `after` from now, from the event loop; replaces any earlier one.
    virtual void start(std::chrono::milliseconds after, std::function<void()> ring) = 0;
    // Forgets the wake-up, if one is set.
    virtual void stop() = 0;
};

// The event loop's timer (a QTimer, precise to the millisecond), made when first armed, so that
// a panel that never waits needs no event loop.
class TimerAlarm : public Alarm {
public:
    TimerAlarm();
    ~TimerAlarm() override;
    void start(std::chrono::milliseconds after, std::function<void()> ring) override;
    void stop() override;

private:
    std::unique_ptr<QTimer> timer_;
    std::function<void()> ring_;
};

}  // namespace panel
