// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a serial server that a test runs (LD_PRELOAD): notes every change of a line's
// modem signals that the server asks of the kernel (TIOCMBIS, TIOCMBIC, TIOCMSET, with the bits)
// in the file $TESSALY_MODEM_TRACE, one line each ("set 2", "clear 4", "all 6"), and passes the
// call on. A pseudo-terminal has no modem lines: where the kernel says so (ENOTTY), the lines are
// kept here instead, raised at first as a port's are at open, so that a server that reads them
// before it changes them (ser2net does) goes on as on a real port. Built without the
// sanitizers: the program it is loaded into has none.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// The stand-in modem lines of descriptors whose device has none; -1 where not yet asked.
constexpr int kMaxFd = 1024;
int stand_in[kMaxFd];
bool stand_in_ready = false;

int* standInOf(int fd) {
    if (!stand_in_ready) {
        for (int& lines : stand_in) lines = -1;
        stand_in_ready = true;
    }
    if (fd < 0 || fd >= kMaxFd) return nullptr;
    if (stand_in[fd] < 0) stand_in[fd] = TIOCM_DTR | TIOCM_RTS;
    return &stand_in[fd];
}

void note(const char* what, int bits) {
    const char* path = std::getenv("TESSALY_MODEM_TRACE");
    if (!path) return;
    const int out = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0) return;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%s %d\n", what, bits);
    if (n > 0) (void)!::write(out, line, static_cast<std::size_t>(n));
    ::close(out);
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) __THROW {
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    using Ioctl = int (*)(int, unsigned long, void*);
    static const auto next = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    const bool modem =
        request == TIOCMGET || request == TIOCMBIS || request == TIOCMBIC || request == TIOCMSET;
    if (!modem || !argument) return next(fd, request, argument);
    int* bits = static_cast<int*>(argument);
    if (request != TIOCMGET) {
        note(request == TIOCMBIS ? "set" : request == TIOCMBIC ? "clear" : "all", *bits);
    }
    const int result = next(fd, request, argument);
    if (result == 0 || errno != ENOTTY) return result;
    int* lines = standInOf(fd);
    if (!lines) return result;
    if (request == TIOCMGET) *bits = *lines;
    if (request == TIOCMBIS) *lines |= *bits;
    if (request == TIOCMBIC) *lines &= ~*bits;
    if (request == TIOCMSET) *lines = *bits;
    errno = 0;
    return 0;
}
