// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "line/frame_pacer.h"
#include "line/port.h"
#include "panel/alarm.h"
#include "panel/panel.h"
#include "pty/pseudo_terminal.h"

// The panel on a real pseudo-terminal with the time passed in: the pacer's clock and the alarm
// the panel sets for a frame that waits its turn both run on the test's time.
namespace paced {

using Bytes = std::vector<std::uint8_t>;
using Clock = platform::FramePacer::Clock;
using std::chrono::milliseconds;

// The test's clock, the alarm that rings by it, and the frames' starts as the pacer took them.
struct FakeTime {
    Clock::time_point now{};
    std::vector<int> starts_ms;

    int ms() const {
        return static_cast<int>(
            std::chrono::duration_cast<milliseconds>(now.time_since_epoch()).count());
    }
    platform::FramePacer pacer() {
        return platform::FramePacer(
            [this](std::uint8_t opcode) {
                starts_ms.push_back(ms());  // called as the frame starts
                return platform::FramePacer::chart()(opcode);
            },
            [this] { return now; }, [this](Clock::duration d) { now += d; });
    }
};

struct FakeAlarm : panel::Alarm {
    explicit FakeAlarm(FakeTime& time) : time(time) {}
    void start(milliseconds after, std::function<void()> ring_then) override {
        due = time.now + after;
        ring = std::move(ring_then);
    }
    void stop() override {
        due.reset();
        ring = nullptr;
    }
    FakeTime& time;
    std::optional<Clock::time_point> due;
    std::function<void()> ring;
};

struct PacedPanel {
    PacedPanel() {
        auto owned = std::make_unique<FakeAlarm>(time);
        alarm = owned.get();
        panel = std::make_unique<panel::Panel>(
            port, panel::Panel::View{[this](const QString& text) { box = text; }, {}},
            std::move(owned));
    }

    void open() { panel->open(QString::fromStdString(pty.slavePath()), QStringLiteral("4800")); }
    // Lets the time run to `ms`, ringing the alarm when it is due on the way.
    void runTo(int ms) {
        const Clock::time_point to = Clock::time_point{} + milliseconds(ms);
        while (alarm->due && *alarm->due <= to) {
            time.now = std::max(time.now, *alarm->due);
            auto ring = std::move(alarm->ring);
            alarm->stop();
            ring();
        }
        time.now = std::max(time.now, to);
    }
    // Each frame on the line with the time it started.
    std::vector<std::pair<int, Bytes>> frames() {
        const Bytes line = pty.drain();
        std::vector<std::pair<int, Bytes>> got;
        for (std::size_t at = 0; at + 5 <= line.size(); at += 5) {
            const std::size_t n = at / 5;
            got.emplace_back(n < time.starts_ms.size() ? time.starts_ms[n] : -1,
                             Bytes(line.begin() + static_cast<std::ptrdiff_t>(at),
                                   line.begin() + static_cast<std::ptrdiff_t>(at + 5)));
        }
        return got;
    }

    FakeTime time;
    pty::PseudoTerminal pty;
    platform::Port port{time.pacer()};
    FakeAlarm* alarm = nullptr;
    QString box;
    std::unique_ptr<panel::Panel> panel;
};

}  // namespace paced
