// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The raw network line (tcp://) on loopback, through the port object unpaced: how long an Open
// takes, to a server and to a port where none listens (refused); how long a write takes until the
// server has acknowledged the frame, against a server that reads; and how long a press and a
// Close take against a server that floods the line while it reads. Medians and the worst of each
// are printed.
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "cat/chart.h"
#include "cat/commands.h"
#include "line/port.h"
#include "loopback_peer.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print(const char* what, const std::vector<double>& ms) {
    std::printf("%-44s median %8.3f ms  worst %8.3f ms  (%zu)\n", what, benchfig::median(ms),
                benchfig::percentile(ms, 100), ms.size());
}

// Reads everything; with `flood`, also sends without pause, as fast as the client takes it, for
// at most kFloodSeconds a connection (a Close that waits for the flood to end shows as that).
constexpr int kFloodSeconds = 2;

testsupport::LoopbackPeer::Behaviour server(bool flood, const std::atomic<bool>& stop) {
    return [flood, &stop](int& fd) {
        const std::string noise(4096, '\x55');
        const auto until = Clock::now() + std::chrono::seconds(kFloodSeconds);
        while (!stop && Clock::now() < until) {
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0) return;
            if (flood && ::send(fd, noise.data(), noise.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 &&
                errno != EAGAIN) {
                return;
            }
            if (!flood && n < 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        while (!stop && !testsupport::readSome(fd).empty()) {
        }
    };
}

// Stops the servers' loops when it goes, so that a server left by an exception ends too.
struct StopOnExit {
    std::atomic<bool>& stop;
    ~StopOnExit() { stop = true; }
};

}  // namespace

int main(int argc, char** argv) {
    const int writes = benchfig::countOption(argc, argv, "--writes", 1000);
    const int sessions = benchfig::countOption(argc, argv, "--sessions", 30);
    const cat::Frame frame = cat::frame_for(cat::Command::ToggleVfo);
    std::atomic<bool> stop{false};
    try {
        {
            testsupport::LoopbackPeer reader("127.0.0.1", server(false, stop));
            const StopOnExit stop_reader{stop};
            // Paced as the panel paces when it goes to a real server (`--server NAME`, such as
            // a ser2net in front of the virtual radio), unpaced against the one here.
            const char* given = benchfig::textOption(argc, argv, "--server");
            platform::Port port(platform::FramePacer(given ? cat::kPanelFrameSpacing
                                                           : std::chrono::milliseconds(0)));
            const QString name = given ? QString::fromLocal8Bit(given)
                                       : QString::fromStdString("tcp://127.0.0.1:" + reader.port());
            if (!port.open(name, 4800).ok()) throw std::runtime_error("no connection");
            std::vector<double> ms;
            for (int i = 0; i < writes; ++i) {
                if (given) std::this_thread::sleep_for(cat::kPanelFrameSpacing);
                const auto start = Clock::now();
                if (!port.write(frame.data(), frame.size()).ok()) {
                    throw std::runtime_error("a write failed");
                }
                ms.push_back(msSince(start));
            }
            print(given ? "write until acknowledged, given server"
                        : "write until acknowledged, reading server",
                  ms);
            port.close();
            if (!given) {
                std::vector<double> open_ms;
                for (int i = 0; i < sessions; ++i) {
                    platform::Port again(platform::FramePacer(std::chrono::milliseconds(0)));
                    const auto start = Clock::now();
                    if (!again.open(name, 4800).ok()) throw std::runtime_error("no connection");
                    open_ms.push_back(msSince(start));
                }
                print("Open, reading server", open_ms);
            }
        }
        {
            // A port no one listens on: a listener opened and closed again leaves it free.
            std::string free_port;
            {
                testsupport::LoopbackPeer gone("127.0.0.1", server(false, stop));
                free_port = gone.port();
                stop = true;
            }
            stop = false;
            const QString name = QString::fromStdString("tcp://127.0.0.1:" + free_port);
            std::vector<double> refused_ms;
            for (int i = 0; i < sessions; ++i) {
                platform::Port port(platform::FramePacer(std::chrono::milliseconds(0)));
                const auto start = Clock::now();
                if (port.open(name, 4800).ok()) throw std::runtime_error("a closed port answered");
                refused_ms.push_back(msSince(start));
            }
            print("Open refused (\"connection refused\")", refused_ms);
        }
        {
            stop = false;
            testsupport::LoopbackPeer flooder("127.0.0.1", server(true, stop));
            const StopOnExit stop_flooder{stop};
            const QString name = QString::fromStdString("tcp://127.0.0.1:" + flooder.port());
            std::vector<double> press_ms;
            std::vector<double> close_ms;
            for (int i = 0; i < sessions; ++i) {
                platform::Port port(platform::FramePacer(std::chrono::milliseconds(0)));
                if (!port.open(name, 4800).ok()) throw std::runtime_error("no connection");
                std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the flood builds
                const auto pressed = Clock::now();
                port.write(frame.data(), frame.size());
                press_ms.push_back(msSince(pressed));
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                const auto closing = Clock::now();
                port.close();
                close_ms.push_back(msSince(closing));
            }
            print("press, flooding server", press_ms);
            print("Close, flooding server", close_ms);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_network_line: %s\n", e.what());
        stop = true;
        return 1;
    }
    stop = true;
    return 0;
}
