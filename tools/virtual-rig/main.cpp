// tessaly-virtual-rig: a virtual FT-857 or FT-817 on a pseudo-terminal, for trying the panel (or
// any CAT program) without a radio.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "rig_options.h"
#include "virtual_rig.h"

namespace {

int g_stop_write_fd = -1;

void onStopSignal(int) {
    const char byte = 1;
    // Nothing to do if the pipe is full: a stop is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(g_stop_write_fd, &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    const virtualrig::ParsedOptions parsed = virtualrig::parse_options(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exit_code == 0 ? stdout : stderr);
        return parsed.exit_code;
    }

    // Ctrl+C and kill arrive as a byte on a pipe that the rig's loop watches.
    int stop_pipe[2];
    if (pipe(stop_pipe) != 0) {
        std::perror("tessaly-virtual-rig: pipe");
        return 1;
    }
    for (const int fd : stop_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    g_stop_write_fd = stop_pipe[1];
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGHUP, &stop, nullptr);
    // A reader that goes away shows as a failed write, which ends the rig.
    signal(SIGPIPE, SIG_IGN);
    // Meter lines come on standard input. Started in the background of a terminal, the rig must
    // not be stopped for reading it: the read then fails and the input is left alone.
    signal(SIGTTIN, SIG_IGN);

    // Each line at once, for a reader on a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        virtualrig::VirtualRig rig(*parsed.options, stdout);
        return rig.run(stop_pipe[0], STDIN_FILENO);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaly-virtual-rig: %s\n", e.what());
        return 1;
    }
}
