// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's half of the press-to-frame benchmark that runs the same measurement for the Linux
// program and for the Windows one under wine (bench/windows.sh): the real window offscreen on the
// line `--port` names (a pseudo-terminal's path, COM42 that wine maps to one, later a network
// line's name). It clicks Open and Close `--opens` times and prints how long each Open took, then
// opens once more and clicks a mix of buttons `--presses` times, far enough apart that none
// waits for the pacing, printing for each the wall-clock time just before the click (the system's
// real-time clock, which wine's programs read too) and the frame it should give. The far end
// (bench/far_end.py) stamps each frame with the same clock as it comes; bench/windows.sh pairs
// them up.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench_figures.h"
#include "cat/chart.h"
#include "ui/MyForm1.h"
#include "window_presses.h"

namespace {

using namespace benchpress;

// Clicks Open on `port` at `baud`; the time the click took, which is the open.
double open(QWidget& form, const QString& port, int baud) {
    find<QComboBox>(form, "comboBox1")->setEditText(port);
    find<QComboBox>(form, "comboBoxBaudRate")->setEditText(QString::number(baud));
    const auto start = Clock::now();
    QTest::mouseClick(find<QPushButton>(form, "btnOpenComPort"), Qt::LeftButton);
    const auto opened = Clock::now();
    if (status(form) != Project4::MyForm1::kPortOpened) {
        throw std::runtime_error("the port did not open: " + status(form).toStdString());
    }
    return microseconds(opened - start);
}

void close(QWidget& form) {
    QTest::mouseClick(find<QPushButton>(form, "btnCloseComPort"), Qt::LeftButton);
}

void run(const QString& port, int baud, int opens, int presses, std::chrono::milliseconds apart) {
    Project4::MyForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not shown");
    for (int i = 0; i < opens; ++i) {
        std::printf("open %.1f\n", open(form, port, baud));
        close(form);
    }
    open(form, port, baud);
    auto next = Clock::now() + apart;
    for (int i = 0; i < presses; ++i) {
        const Press& p = kPresses[i % 3];
        QPushButton* button = find<QPushButton>(form, p.button);
        std::this_thread::sleep_until(next);
        next += apart;
        const auto wall = std::chrono::system_clock::now();
        const auto start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto handled = Clock::now();
        if (status(form).startsWith(QStringLiteral("Write"))) {
            throw std::runtime_error("the press failed: " + status(form).toStdString());
        }
        std::printf("press %lld %02X%02X%02X%02X%02X %.1f\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               wall.time_since_epoch())
                                               .count()),
                    p.frame[0], p.frame[1], p.frame[2], p.frame[3], p.frame[4],
                    microseconds(handled - start));
    }
    close(form);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const char* port = benchfig::textOption(argc, argv, "--port");
    const int baud = benchfig::countOption(argc, argv, "--baud", 4800);
    const int opens = benchfig::countOption(argc, argv, "--opens", 20);
    const int presses = benchfig::countOption(argc, argv, "--presses", 60);
    // Past the longest pacing, 200 ms after a frequency, so that no press waits for its turn.
    const auto apart = cat::kPanelSpacingAfterSetFrequency + std::chrono::milliseconds(15);
    if (!port) {
        std::fprintf(stderr,
                     "usage: bench_press_on_port --port NAME [--baud 4800] [--opens 20] "
                     "[--presses 60]\n");
        return 2;
    }
    // Wine passes no QT_* variable to its programs: the offscreen platform unless one is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        run(QString::fromLocal8Bit(port), baud, opens, presses, apart);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_press_on_port: %s\n", e.what());
        return 1;
    }
    return 0;
}
