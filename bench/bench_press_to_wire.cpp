// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a synthetic click on a command button to the frame's 5 bytes readable at the far end of a
// real pseudo-terminal, through the real window offscreen: p50, p99 and the worst of `--presses`
// presses (300 by default), at two baud rates, beside the frame's own time on the wire. The
// presses come farther apart than the port's longest pacing (cat::kPanelSpacingAfterSetFrequency,
// after Set), so that no press waits for the one before. Then presses 20 ms apart, which do wait,
// and the stalled line: how long a press holds the window before it answers with the time-out.
// With --trace FILE the same with the trace on, written to FILE, as `tessaly --trace FILE` does.
#include <termios.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_figures.h"
#include "cat/chart.h"
#include "cat/commands.h"
#include "cat/frequency_entry.h"
#include "pty/pseudo_terminal.h"
#include "trace/output.h"
#include "ui/MyForm1.h"
#include "window_presses.h"

namespace {

using namespace benchpress;

void openLine(QWidget& form, const pty::PseudoTerminal& pty, int baud) {
    find<QComboBox>(form, "comboBox1")->setEditText(QString::fromStdString(pty.slavePath()));
    find<QComboBox>(form, "comboBoxBaudRate")->setEditText(QString::number(baud));
    QTest::mouseClick(find<QPushButton>(form, "btnOpenComPort"), Qt::LeftButton);
    if (status(form) != Project4::MyForm1::kPortOpened) {
        throw std::runtime_error("the port did not open: " + status(form).toStdString());
    }
}

// Press to wire with each press `apart` after the frame before it reached the far end.
void pressToWire(int baud, int presses, Clock::duration apart, const char* label) {
    pty::PseudoTerminal pty;
    Project4::MyForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not shown");
    openLine(form, pty, baud);

    std::vector<double> to_wire_us, handler_us;
    const int warm_up = 20;
    Clock::time_point last = Clock::now() - apart;
    for (int i = 0; i < warm_up + presses; ++i) {
        const Press& p = kPresses[i % 3];
        QPushButton* button = find<QPushButton>(form, p.button);
        std::this_thread::sleep_until(last + apart);
        const auto start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto returned = Clock::now();
        const std::vector<std::uint8_t> got = pty.read(5, std::chrono::seconds(2));
        const auto arrived = Clock::now();
        last = arrived;
        if (got.size() != 5 || !std::equal(got.begin(), got.end(), p.frame.begin())) {
            throw std::runtime_error(std::string("wrong bytes after ") + p.button);
        }
        if (i >= warm_up) {
            to_wire_us.push_back(microseconds(arrived - start));
            handler_us.push_back(microseconds(returned - start));
        }
    }
    const double wire_us = 5 * 11 * 1e6 / baud;
    std::printf(
        "%6d baud  %s  press to wire  p50 %7.1f us  p99 %7.1f us  max %7.1f us"
        "   (click handled: p50 %.1f us, p99 %.1f us)\n",
        baud, label, benchfig::percentile(to_wire_us, 50), benchfig::percentile(to_wire_us, 99),
        benchfig::percentile(to_wire_us, 100), benchfig::percentile(handler_us, 50),
        benchfig::percentile(handler_us, 99));
    std::printf("             the frame's own time on the wire: %.2f ms; p99 is %.1f%% of it\n",
                wire_us / 1000, benchfig::percentile(to_wire_us, 99) / wire_us * 100);
}

void stalledLine(int presses) {
    pty::PseudoTerminal pty;
    const int slave = pty.openSlave();
    Project4::MyForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not shown");
    openLine(form, pty, 4800);
    tcflow(slave, TCOOFF);

    std::vector<double> answered_ms;
    for (int i = 0; i < presses; ++i) {
        const Press& p = kPresses[i % 3];
        const auto start = Clock::now();
        QTest::mouseClick(find<QPushButton>(form, p.button), Qt::LeftButton);
        // The window answers once its event loop runs again.
        QCoreApplication::processEvents();
        answered_ms.push_back(microseconds(Clock::now() - start) / 1000);
        if (!status(form).startsWith(QStringLiteral("Write timed out"))) {
            throw std::runtime_error("no time-out reported: " + status(form).toStdString());
        }
    }
    tcflow(slave, TCOON);
    if (!pty.drain().empty()) throw std::runtime_error("a timed-out frame went out later");
    std::printf(
        "stalled line (500 ms write time-out), %d presses: window answers again after "
        "p50 %.1f ms, max %.1f ms\n",
        presses, benchfig::percentile(answered_ms, 50), benchfig::percentile(answered_ms, 100));
}

}  // namespace

int main(int argc, char** argv) {
    const int presses = benchfig::countOption(argc, argv, "--presses", 300);
    const int stalls = benchfig::countOption(argc, argv, "--stalls", 10);
    const char* trace_file = benchfig::textOption(argc, argv, "--trace");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    trace::install();
    QString why;
    if (trace_file && !trace::start(QString::fromLocal8Bit(trace_file),
                                    QStringLiteral("bench_press_to_wire: trace started"), &why)) {
        std::fprintf(stderr, "bench_press_to_wire: %s: %s\n", trace_file,
                     why.toLocal8Bit().constData());
        return 1;
    }
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        std::printf(
            "%d presses of USB, Set (145725 kHz) and VFO A/B in turn, offscreen, on a "
            "pseudo-terminal, the trace %s\n",
            presses, trace_file ? "on" : "off");
        const auto wider = cat::kPanelSpacingAfterSetFrequency + std::chrono::milliseconds(5);
        for (int baud : {4800, 38400}) pressToWire(baud, presses, wider, "presses 205 ms apart");
        pressToWire(4800, std::max(presses / 6, 1), std::chrono::milliseconds(20),
                    "presses  20 ms apart");
        stalledLine(stalls);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_press_to_wire: %s\n", e.what());
        return 1;
    }
    return 0;
}
