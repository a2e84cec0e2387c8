// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Press to frame at the radio when another program holds it: the same frames written through
// platform::Port straight to the virtual radio's pseudo-terminal, through Hamlib's rigctld
// (rigctld://) and through flrig (flrig://), in turns in one run, `--presses` of each (200 by
// default) at least 100 ms apart. For each: p50 and p99 from the write to the radio's line for
// the frame (the radio stamps it to the millisecond), and how long Port::write held the caller —
// the time a press holds the window; and how long Open holds it, 20 times. flrig serves on its
// fixed port: run this in a network namespace of its own (bench/run.sh does).
#include <cat/commands.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_figures.h"
#include "flrig_process.h"
#include "line/port.h"
#include "radio_stamps.h"
#include "rig_process.h"
#include "rigctld_process.h"

namespace {

using radiostamps::msOfDay;
using radiostamps::nextFrame;
using radiostamps::stampOf;

using Clock = std::chrono::steady_clock;

const cat::Command kCommands[] = {cat::Command::ModeUsb, cat::Command::ModeFm,
                                  cat::Command::ToggleVfo};

// How long Open holds the caller (the window), `opens` times Open and Close.
void measureOpen(const char* what, const std::string& name, int opens) {
    std::vector<double> open_ms;
    for (int i = 0; i < opens; ++i) {
        platform::Port port;
        const auto start = Clock::now();
        const platform::LineResult opened = port.open(QString::fromStdString(name), 4800);
        open_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!opened.ok())
            throw std::runtime_error("cannot open " + name + ": " + opened.detail.toStdString());
        port.close();
        // As an operator closes and opens again, not at once: Hamlib 4.5.4's rigctld resets a
        // connection now and then that comes within a millisecond of the one before it closed
        // (about 1 in 25 under load), whatever the client asks.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::printf("%-9s Open held the caller  p50 %6.1f ms  max %6.1f ms\n", what,
                benchfig::percentile(open_ms, 50), benchfig::percentile(open_ms, 100));
}

void measure(const char* what, const std::string& name, e2e::RigProcess& rig, int presses) {
    measureOpen(what, name, 20);
    platform::Port port;
    const platform::LineResult opened = port.open(QString::fromStdString(name), 4800);
    if (!opened.ok())
        throw std::runtime_error("cannot open " + name + ": " + opened.detail.toStdString());
    std::vector<double> to_radio_ms, held_ms;
    const int warm_up = 5;
    Clock::time_point last{};
    for (int i = 0; i < warm_up + presses; ++i) {
        std::this_thread::sleep_until(last + std::chrono::milliseconds(100));
        const cat::Frame frame = cat::frame_for(kCommands[i % 3]);
        const auto wall = std::chrono::system_clock::now();
        last = Clock::now();
        const platform::LineResult written = port.write(frame.data(), frame.size());
        const auto returned = Clock::now();
        if (!written.ok())
            throw std::runtime_error("write failed: " + written.detail.toStdString());
        const auto report = nextFrame(rig);
        if (!report) throw std::runtime_error("the radio got nothing");
        if (i < warm_up) continue;
        to_radio_ms.push_back(stampOf(report->line) - msOfDay(wall));
        held_ms.push_back(std::chrono::duration<double, std::milli>(returned - last).count());
    }
    std::printf(
        "%-9s press to frame at the radio  p50 %6.1f ms  p99 %6.1f ms"
        "   write held the caller  p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms\n",
        what, benchfig::percentile(to_radio_ms, 50), benchfig::percentile(to_radio_ms, 99),
        benchfig::percentile(held_ms, 50), benchfig::percentile(held_ms, 99),
        benchfig::percentile(held_ms, 100));
}

}  // namespace

int main(int argc, char** argv) {
    const int presses = benchfig::countOption(argc, argv, "--presses", 200);
    try {
        std::printf("%d presses of USB, FM and VFO A/B in turn, 100 ms apart, 4800 baud\n",
                    presses);
        for (const char* model : {"857", "817"}) {
            std::printf("-- the virtual FT-%s\n", model);
            e2e::RigProcess rig({"--model", model});
            measure("direct", rig.port(), rig, presses);
            {
                e2e::RigctldProcess daemon(rig.port(),
                                           model == std::string("857") ? "1022" : "1020");
                for (int swaps = 0; swaps < 2;) {
                    const auto report = rig.next();
                    if (!report) throw std::runtime_error("rigctld did not open the radio");
                    if (report->bytes == "00 00 00 00 81") ++swaps;
                }
                measure("rigctld", daemon.name(), rig, presses);
            }
            {
                e2e::FlrigProcess flrig(rig.port(),
                                        model == std::string("857") ? "FT-857D" : "FT-817");
                for (int polls = 0; polls < 3;) {
                    const auto report = rig.next(std::chrono::seconds(30));
                    if (!report) throw std::runtime_error("flrig did not poll the radio");
                    if (report->bytes.size() == 14 && report->bytes.substr(12) == "E7") ++polls;
                }
                measure("flrig", flrig.name(), rig, presses);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_rig_peers: %s\n", e.what());
        return 1;
    }
    return 0;
}
