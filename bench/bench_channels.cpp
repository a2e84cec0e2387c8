// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// bench_channels: channel lists and picks.
//   Loading: a CHIRP CSV list of 1,000 and of 100,000 rows opened in the real window offscreen
//   (read and parsed on the loader's thread, its entries made there, the box given them on the
//   window's thread): open to listed, how long the window's thread went without turning its event
//   loop meanwhile (a 1 ms timer's largest gap), and the resident memory it took (VmHWM against
//   VmRSS before), `--loads` of each (5 by default).
//   Picks: the panel's pick road (panel::Panel, real time) to the last frame of the pick at the
//   virtual radio, as the radio stamps it, simplex (mode, frequency) and a repeater with a tone
//   (six frames), straight on the radio's pseudo-terminal and through Hamlib's rigctld; p50 and
//   p99 over `--picks` of each (20 by default), each pick after the line has been idle 300 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_figures.h"
#include "line/port.h"
#include "panel/panel.h"
#include "radio_stamps.h"
#include "rig_process.h"
#include "rigctld_process.h"
#include "ui/MyForm1.h"

namespace {

using radiostamps::msOfDay;
using radiostamps::nextFrame;
using radiostamps::stampOf;

using Clock = std::chrono::steady_clock;

long statusKib(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
    }
    return -1;
}

// A list as CHIRP exports it: repeaters with a tone, simplex FM and sideband channels in turn.
QString writeList(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("list-%1.csv").arg(rows));
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
           "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    for (int i = 0; i < rows; ++i) {
        char row[200];
        switch (i % 3) {
            case 0:
                std::snprintf(
                    row, sizeof row,
                    "%d,RPT %d,145.%06d,-,0.600000,Tone,118.8,88.5,023,NN,FM,12.50,,,,,,\r\n", i, i,
                    600000 + (i % 16) * 12500);
                break;
            case 1:
                std::snprintf(row, sizeof row,
                              "%d,S%d,145.%06d,,0.600000,,88.5,88.5,023,NN,FM,12.50,,,,,,\r\n", i,
                              i % 100, 500000 + (i % 8) * 12500);
                break;
            default:
                std::snprintf(row, sizeof row,
                              "%d,DX %d,14.%06d,,0.000000,,88.5,88.5,023,NN,USB,5.00,,,,,,\r\n", i,
                              i, 200000 + (i % 100) * 1000);
                break;
        }
        out << row;
    }
    return path;
}

void measureLoading(int loads) {
    QTemporaryDir dir;
    Project4::MyForm1 window;
    window.show();
    for (int rows : {1'000, 100'000}) {
        const QString path = writeList(dir, rows);
        const long rss_before = statusKib("VmRSS:");
        std::vector<double> open_ms, stall_ms;
        for (int i = 0; i < loads; ++i) {
            QElapsedTimer since_tick;
            double largest_gap = 0;
            QTimer ticker;
            ticker.setTimerType(Qt::PreciseTimer);
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                largest_gap = std::max(largest_gap, since_tick.nsecsElapsed() / 1e6);
                since_tick.restart();
            });
            ticker.start(1);
            since_tick.start();
            const auto start = Clock::now();
            window.openChannels(path);
            while (window.channelsLoading())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            open_ms.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            QCoreApplication::processEvents();
            stall_ms.push_back(largest_gap);
        }
        std::printf(
            "%6d rows  open to listed  p50 %7.1f ms  max %7.1f ms   window's largest gap  "
            "p50 %6.1f ms  max %6.1f ms   memory  +%ld KiB (peak %ld KiB)\n",
            rows, benchfig::percentile(open_ms, 50), benchfig::percentile(open_ms, 100),
            benchfig::percentile(stall_ms, 50), benchfig::percentile(stall_ms, 100),
            statusKib("VmHWM:") - rss_before, statusKib("VmHWM:"));
    }
}

void measurePicks(const char* what, const std::string& name, e2e::RigProcess& rig, int picks) {
    platform::Port port;
    panel::Panel panel(port, {[](const QString&) {}, [](int) {}});
    panel.open(QString::fromStdString(name), QStringLiteral("4800"));
    if (!port.isOpen()) throw std::runtime_error("cannot open " + name);
    const struct {
        const char* kind;
        cat::ChannelSettings channel;
    } kinds[] = {
        {"simplex USB", {0x01, 1'407'400}},
        {"repeater",
         {0x08, 14'566'250, cat::RepeaterShift::Minus, 60'000, cat::ToneMode::Tone, 1188, 0}},
    };
    for (const auto& kind : kinds) {
        const std::size_t frames = cat::channel_frames(kind.channel).size();
        std::vector<double> to_last_ms;
        for (int i = 0; i < picks + 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const auto wall = std::chrono::system_clock::now();
            panel.pickChannel(kind.channel, QStringLiteral("bench"), cat::FrequencyUnit::kHz);
            while (panel.pickWaiting()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
            }
            std::optional<e2e::RigReport> last;
            for (std::size_t f = 0; f < frames; ++f) {
                last = nextFrame(rig);
                if (!last) throw std::runtime_error("the radio did not get the whole pick");
            }
            if (i < 2) continue;  // warm-up
            to_last_ms.push_back(stampOf(last->line) - msOfDay(wall));
        }
        std::printf(
            "%-8s %-12s (%zu frames)  pick to last frame at the radio  p50 %6.1f ms  "
            "p99 %6.1f ms\n",
            what, kind.kind, frames, benchfig::percentile(to_last_ms, 50),
            benchfig::percentile(to_last_ms, 99));
    }
    panel.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int loads = benchfig::countOption(argc, argv, "--loads", 5);
    const int picks = benchfig::countOption(argc, argv, "--picks", 20);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        measureLoading(loads);
        e2e::RigProcess rig({"--model", "857"});
        measurePicks("serial", rig.port(), rig, picks);
        if (::access("/usr/bin/rigctld", X_OK) == 0) {
            e2e::RigctldProcess daemon(rig.port(), "1022");
            for (int swaps = 0; swaps < 2;) {
                const auto report = rig.next();
                if (!report) throw std::runtime_error("rigctld did not open the radio");
                if (report->bytes == "00 00 00 00 81") ++swaps;
            }
            measurePicks("rigctld", daemon.name(), rig, picks);
        } else {
            std::printf("rigctld: not installed (libhamlib-utils), not measured\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_channels: %s\n", e.what());
        return 1;
    }
    return 0;
}
