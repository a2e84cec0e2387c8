// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A burst of presses: every one must reach the line as one whole frame, in the order pressed,
// paced as the radio needs, however many wait in the window system's queue.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <future>

#include "cat/chart.h"
#include "line_fault_fixture.h"

namespace {

using faults::Bytes;
using faults::commandButtons;
using faults::LineFaultTest;

// Each button several times in a mixed order. The presses leave one per pacing interval (0.1 s),
// so the line never backs up from a burst now (a line that does is StalledLine's); what a burst
// can still break is the order, the wholeness and the pacing of presses that queued up while the
// window waited, which forty of them show as well as a thousand.
constexpr int kPresses = 40;

using PressBurst = LineFaultTest;

// Queues a whole click on `button` without delivering it, as the window system does when the
// operator presses faster than the window answers.
void postClick(QPushButton* button) {
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
}

TEST_F(PressBurst, QueuedPressesArriveAsWholeFramesInOrderAndPaced) {
    openPty(QStringLiteral("38400"));
    ASSERT_EQ(status(), "Port is openned");

    // A fixed, mixed order of all the command buttons.
    const auto& buttons = commandButtons();
    std::vector<std::size_t> order;
    std::uint32_t lcg = 12345;
    Bytes want;
    for (int i = 0; i < kPresses; ++i) {
        lcg = lcg * 1103515245u + 12345u;
        order.push_back((lcg >> 16) % buttons.size());
        const cat::Frame& f = buttons[order.back()].frame;
        want.insert(want.end(), f.begin(), f.end());
    }

    // The radio's side reads while the window writes, as a real radio would.
    auto received = std::async(std::launch::async,
                               [&] { return pty->read(want.size(), std::chrono::seconds(30)); });
    for (std::size_t index : order) postClick(control<QPushButton>(buttons[index].name));
    // Deliver the whole burst; the posted events are bounded, so this ends.
    QElapsedTimer delivered;
    delivered.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    const qint64 delivered_ms = delivered.elapsed();
    const Bytes got = received.get();

    ASSERT_EQ(got.size(), want.size()) << "whole frames: " << got.size() / 5;
    for (std::size_t frame = 0; frame < kPresses; ++frame) {
        const auto at = static_cast<std::ptrdiff_t>(frame * 5);
        ASSERT_TRUE(std::equal(got.begin() + at, got.begin() + at + 5, want.begin() + at))
            << "frame " << frame << " (" << buttons[order[frame]].name << ") differs";
    }
    expectNothingOnLine();
    EXPECT_EQ(status(), "Port is openned") << "no press reported a failure";
    // A floor, not a speed: the pacer lets no frame start closer to the one before than the
    // chart's spacing after it (longer after Set).
    long floor_ms = 0;
    for (std::size_t frame = 0; frame + 1 < order.size(); ++frame) {
        floor_ms +=
            cat::panel_spacing_after(buttons[order[frame]].frame[cat::kOpcodeIndex]).count();
    }
    EXPECT_GE(delivered_ms, floor_ms) << "queued presses went out closer than the pacing";
}

}  // namespace
