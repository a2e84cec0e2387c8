// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the port box's list costs at each opening, with and without the look for programs here
// that share the radio (rigctld, flrig), with nothing listening and with a listener on rigctld's
// port (which names its program by walking /proc); and what Open's look for other holders of a
// serial port costs. Medians and p99 of `--runs` (200 by default). Run it in a network namespace
// of its own (tests/ui/in_private_network.sh) for the figure with a listener: 4532 is taken
// elsewhere now and then.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_figures.h"
#include "host/device_holders.h"
#include "host/local_servers.h"
#include "host/serial_port_list.h"
#include "line/known_servers.h"
#include "posix/unique_fd.h"
#include "pty/pseudo_terminal.h"
#include "ui/port_box.h"

namespace {

using Clock = std::chrono::steady_clock;

void measure(const char* what, int runs, const std::function<void()>& work) {
    std::vector<double> ms;
    work();  // warm-up
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("%-58s median %7.3f ms  p99 %7.3f ms\n", what, benchfig::median(ms),
                benchfig::percentile(ms, 99));
}

posix::UniqueFd listenOnRigctldsPort() {
    posix::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(4532);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(fd.get(), 1) != 0) {
        return {};
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = benchfig::countOption(argc, argv, "--runs", 200);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    measure("serial ports alone (the list without the servers)", runs,
            [] { (void)platform::listSerialPorts(); });
    measure("servers, nothing listening", runs,
            [] { (void)platform::findLocalServers(platform::kKnownServers); });
    Project4::PortBox box;
    measure("the box's whole list (ports and servers), nothing listening", runs,
            [&] { box.refresh(); });
    {
        const posix::UniqueFd listener = listenOnRigctldsPort();
        if (listener) {
            measure("servers, one listening on 4532 (its program named)", runs,
                    [] { (void)platform::findLocalServers(platform::kKnownServers); });
            measure("the box's whole list, one listening on 4532", runs, [&] { box.refresh(); });
        } else {
            std::printf("4532 is taken here: no figure with a listener\n");
        }
    }
    pty::PseudoTerminal pty;
    measure("Open's look for other holders of a serial port", runs,
            [&] { (void)platform::findDeviceHolders(pty.slavePath()); });
    std::printf("(%d runs each)\n", runs);
    return 0;
}
