// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One of the real programs that serve a radio to others, started in front of a serial line the
// way the end-to-end tests start it, for tests driven from outside this build (the Windows
// program's under wine, scripts/lib/windows_tests.sh):
//   tessaly-radio-server rigctld DEVICE            Hamlib's rigctld, FT-857 model, 4800 baud
//   tessaly-radio-server flrig DEVICE              flrig as an FT-857D, 4800 baud, under Xvfb
//   tessaly-radio-server ser2net DEVICE SETTINGS   ser2net, the line at SETTINGS ("38400n81")
// Each on 127.0.0.1 at a free port. Once it serves, prints the names to open, one a line
// (ser2net: the rfc2217:// name, then the raw tcp:// name), and serves until told to end
// (SIGTERM or SIGINT); then it stops the program and whatever it started.
#include <signal.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "flrig_process.h"
#include "loopback_ports.h"
#include "rigctld_process.h"
#include "ser2net_process.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: tessaly-radio-server rigctld DEVICE | flrig DEVICE | ser2net DEVICE "
                 "SETTINGS\n");
    return 2;
}

// Until SIGTERM or SIGINT: blocked only now, so that the programs started before take them
// as they always do.
void serveUntilTold() {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    int which = 0;
    sigwait(&ending, &which);
}

// Says where the server serves, then serves (the server lives in the caller).
int serve(const std::vector<std::string>& names) {
    for (const std::string& name : names) std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    serveUntilTold();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return usage();
    const std::string& kind = args[0];
    const std::string& device = args[1];
    try {
        if (kind == "rigctld" && args.size() == 2) {
            const auto server = std::make_unique<e2e::RigctldProcess>(device, "1022");
            return serve({server->name()});
        }
        if (kind == "flrig" && args.size() == 2) {
            const auto server =
                std::make_unique<e2e::FlrigProcess>(device, "FT-857D", e2e::freeLoopbackPort());
            return serve({server->name()});
        }
        if (kind == "ser2net" && args.size() == 3) {
            const auto server = std::make_unique<e2e::Ser2netProcess>(device, args[2]);
            return serve({server->rfc2217Name(), server->rawName()});
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly-radio-server: %s did not start: %s\n", kind.c_str(),
                     e.what());
        return 1;
    }
    return usage();
}
