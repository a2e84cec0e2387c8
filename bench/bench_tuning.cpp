// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning through the real window offscreen, on a pseudo-terminal whose far end a thread reads and
// stamps frame by frame:
// - steps per second the window takes while a frequency waits for its turn (wheel notches back to
//   back, each replacing the waiting frame), and the panel's step alone;
// - during a fast spin (a notch every 12 ms for `--seconds`): frames per second on the line and
//   the smallest gap between two at the far end (the pacing allows one per 200 ms);
// - from the last notch of a spin to its frequency at the far end: p50 and p99 over `--spins`
//   spins of 5 to 40 notches, so that the last notch falls anywhere in a turn of the line.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_figures.h"
#include "panel/panel.h"
#include "pty/pseudo_terminal.h"
#include "ui/MyForm1.h"

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The kHz a set-frequency frame carries.
long khzOf(const std::vector<std::uint8_t>& frame) {
    long steps = 0;
    for (int i = 0; i < 4; ++i) steps = steps * 100 + (frame[i] >> 4) * 10 + (frame[i] & 0x0F);
    return steps / 100;
}

// The far end of the line: every frame with the time it was read.
class FarEnd {
public:
    struct Frame {
        Clock::time_point at;
        long khz;
    };

    FarEnd() : reader_([this] { read(); }) {}
    ~FarEnd() {
        stop_ = true;
        reader_.join();
    }
    const pty::PseudoTerminal& pty() const { return pty_; }

    std::vector<Frame> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Frame> frames;
        frames.swap(frames_);
        return frames;
    }

private:
    void read() {
        while (!stop_) {
            const std::vector<std::uint8_t> frame = pty_.read(5, std::chrono::milliseconds(50));
            if (frame.size() != 5) continue;
            const Clock::time_point at = Clock::now();
            std::lock_guard<std::mutex> lock(mutex_);
            frames_.push_back({at, frame[4] == 0x01 ? khzOf(frame) : -1});
        }
    }

    pty::PseudoTerminal pty_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Frame> frames_;
    std::thread reader_;
};

class Window {
public:
    explicit Window(const pty::PseudoTerminal& line) {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) throw std::runtime_error("window not shown");
        form_.findChild<QComboBox*>("comboBox1")
            ->setEditText(QString::fromStdString(line.slavePath()));
        QTest::mouseClick(form_.findChild<QPushButton*>("btnOpenComPort"), Qt::LeftButton);
        const QString status = form_.findChild<QPlainTextEdit*>("textBox1")->toPlainText();
        if (status != Project4::MyForm1::kPortOpened) {
            throw std::runtime_error("the port did not open: " + status.toStdString());
        }
        box_ = form_.findChild<QLineEdit*>("txtRigFreq");
        box_->setText(QStringLiteral("145725"));
    }

    // One notch up right of the number: the digit left of the cursor, the last one.
    void notch() {
        const QPoint at(box_->width() - 4, box_->height() / 2);
        QWheelEvent event(at, box_->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box_, &event);
    }
    long khz() const { return box_->text().toLong(); }

private:
    Project4::MyForm1 form_;
    QLineEdit* box_ = nullptr;
};

void stepsWhileAFrameWaits(int steps) {
    FarEnd far;
    Window window(far.pty());
    window.notch();  // goes at once; every step after it waits for the turn
    const auto start = Clock::now();
    for (int i = 0; i < steps; ++i) window.notch();
    const double window_ms = msBetween(start, Clock::now());
    QTest::qWait(300);

    pty::PseudoTerminal line;
    platform::Port port;
    panel::Panel panel(port, {});
    panel.open(QString::fromStdString(line.slavePath()), QStringLiteral("4800"));
    QString text = QStringLiteral("145725");
    panel.stepFrequency(text, 6, 0, 1, cat::FrequencyUnit::kHz);
    const auto panel_start = Clock::now();
    for (int i = 0; i < steps; ++i) {
        text = panel.stepFrequency(text, 6, 0, 1, cat::FrequencyUnit::kHz).text;
    }
    const double panel_ms = msBetween(panel_start, Clock::now());
    std::printf(
        "steps taken while a frame waits: %.0f per second through the window (wheel "
        "event, step, new text), %.0f per second by the panel alone; %d steps\n",
        steps / window_ms * 1000, steps / panel_ms * 1000, steps);
}

void fastSpin(int seconds) {
    FarEnd far;
    Window window(far.pty());
    const auto start = Clock::now();
    int notches = 0;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        window.notch();
        ++notches;
        QTest::qWait(12);
    }
    const auto last_notch = Clock::now();
    QTest::qWait(400);
    const std::vector<FarEnd::Frame> frames = far.take();
    if (frames.size() < 2) throw std::runtime_error("a spin sent fewer than two frames");
    double smallest_gap_ms = 1e9;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        smallest_gap_ms = std::min(smallest_gap_ms, msBetween(frames[i - 1].at, frames[i].at));
    }
    const double spin_s = msBetween(start, last_notch) / 1000;
    // Frames per second from the first frame to the last: one per turn at most.
    const double span_s = msBetween(frames.front().at, frames.back().at) / 1000;
    std::printf(
        "fast spin: %d notches in %.2f s (%.0f per second): %zu frames on the line, %.2f "
        "per second from the first to the last, smallest gap %.1f ms; the last frame %s "
        "the last notch's\n",
        notches, spin_s, notches / spin_s, frames.size(),
        static_cast<double>(frames.size() - 1) / span_s, smallest_gap_ms,
        frames.back().khz == window.khz() ? "is" : "is NOT");
}

void lastNotchToRadio(int spins) {
    FarEnd far;
    Window window(far.pty());
    std::vector<double> latency_ms;
    for (int s = 0; s < spins; ++s) {
        QTest::qWait(500);
        far.take();
        // Spins of 5 to 40 notches: the last one falls anywhere in a turn of the line.
        const int notches = 5 + (s * 7) % 36;
        for (int i = 0; i < notches; ++i) {
            if (i > 0) QTest::qWait(12);
            window.notch();
        }
        const auto last_notch = Clock::now();
        const long last_khz = window.khz();
        QTest::qWait(400);
        for (const FarEnd::Frame& f : far.take()) {
            if (f.khz == last_khz) latency_ms.push_back(msBetween(last_notch, f.at));
        }
    }
    if (latency_ms.size() != static_cast<std::size_t>(spins)) {
        throw std::runtime_error("a spin's last frequency never reached the far end");
    }
    std::printf(
        "last notch to its frame at the far end, %d spins of 5 to 40 notches 12 ms apart: "
        "p50 %.1f ms, p99 %.1f ms, worst %.1f ms\n",
        spins, benchfig::percentile(latency_ms, 50), benchfig::percentile(latency_ms, 99),
        benchfig::percentile(latency_ms, 100));
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = benchfig::countOption(argc, argv, "--steps", 20000);
    const int seconds = benchfig::countOption(argc, argv, "--seconds", 3);
    const int spins = benchfig::countOption(argc, argv, "--spins", 30);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        stepsWhileAFrameWaits(steps);
        fastSpin(seconds);
        lastNotchToRadio(spins);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_tuning: %s\n", e.what());
        return 1;
    }
    return 0;
}
