// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DTR and RTS of a local serial port after Open, Close and a failed Open, with and without
// asking for them. A pseudo-terminal has no modem lines to read back, so the calls that set
// them are traced on their way to the kernel: this program's own ioctl() stands in front of the
// C library's and notes every change of the modem lines, then passes the call on.
#include "platform/control_lines.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <vector>

#include "cat/commands.h"
#include "platform/frame_pacer.h"
#include "platform/port.h"
#include "pty/pseudo_terminal.h"

namespace {

struct ModemCall {
    unsigned long request;  // TIOCMBIS, TIOCMBIC or TIOCMSET
    int bits;
};

std::mutex traced_mutex;
std::vector<ModemCall> traced;

std::vector<ModemCall> takeTraced() {
    const std::lock_guard<std::mutex> lock(traced_mutex);
    std::vector<ModemCall> calls;
    calls.swap(traced);
    return calls;
}

// The state a line's signal ends in after `calls`, starting from `before`.
bool endState(const std::vector<ModemCall>& calls, int bit, bool before) {
    bool on = before;
    for (const ModemCall& call : calls) {
        if (call.request == TIOCMSET) on = call.bits & bit;
        if (call.request == TIOCMBIS && (call.bits & bit)) on = true;
        if (call.request == TIOCMBIC && (call.bits & bit)) on = false;
    }
    return on;
}

bool touches(const std::vector<ModemCall>& calls, int bit) {
    for (const ModemCall& call : calls) {
        if (call.request == TIOCMSET || (call.bits & bit)) return true;
    }
    return false;
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) __THROW {
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    using Ioctl = int (*)(int, unsigned long, void*);
    static const auto next = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    if ((request == TIOCMBIS || request == TIOCMBIC || request == TIOCMSET) && argument) {
        const std::lock_guard<std::mutex> lock(traced_mutex);
        traced.push_back({request, *static_cast<const int*>(argument)});
    }
    return next(fd, request, argument);
}

namespace {

// The kernel raises both lines when a port opens; what matters is where the panel leaves them.
constexpr bool kRaisedAtOpen = true;

struct Asked {
    const char* what;
    platform::ControlLines lines;
};

class ControlLines : public ::testing::TestWithParam<Asked> {
protected:
    void TearDown() override { platform::setControlLines({}); }

    pty::PseudoTerminal pty;
    platform::Port port{platform::FramePacer(std::chrono::milliseconds(0))};
};

TEST_P(ControlLines, AreAsAskedWhileOpenAndOffAfterClose) {
    platform::setControlLines(GetParam().lines);
    takeTraced();
    ASSERT_TRUE(port.open(QString::fromStdString(pty.slavePath()), 4800).ok());
    const std::vector<ModemCall> at_open = takeTraced();
    EXPECT_EQ(endState(at_open, TIOCM_DTR, kRaisedAtOpen), GetParam().lines.dtr);
    EXPECT_EQ(endState(at_open, TIOCM_RTS, kRaisedAtOpen), GetParam().lines.rts);

    // A press changes neither.
    const cat::Frame frame = cat::frame_for(cat::Command::ModeUsb);
    ASSERT_TRUE(port.write(frame.data(), frame.size()).ok());
    EXPECT_EQ(pty.read(frame.size()), std::vector<std::uint8_t>(frame.begin(), frame.end()));
    EXPECT_FALSE(touches(takeTraced(), TIOCM_DTR | TIOCM_RTS));

    port.close();
    const std::vector<ModemCall> at_close = takeTraced();
    EXPECT_FALSE(endState(at_close, TIOCM_DTR, GetParam().lines.dtr));
    EXPECT_FALSE(endState(at_close, TIOCM_RTS, GetParam().lines.rts));
}

// An Open that fails touches neither line: a port held by another program is left as that
// program holds it, and a missing one has none.
TEST_P(ControlLines, AreUntouchedByAFailedOpen) {
    platform::setControlLines(GetParam().lines);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Without the line's other end, which would make it the line's own far side.
        close(pty.masterFd());
        const int fd = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY);
        (void)!::write(ready[1], "x", 1);
        if (fd >= 0) pause();
        _exit(1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);

    takeTraced();
    const platform::LineResult held = port.open(QString::fromStdString(pty.slavePath()), 4800);
    EXPECT_EQ(held.error, platform::LineError::AccessRefused) << held.detail.toStdString();
    const platform::LineResult missing =
        port.open(QStringLiteral("/dev/tessaly-no-such-port"), 4800);
    EXPECT_EQ(missing.error, platform::LineError::NotFound) << missing.detail.toStdString();
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(takeTraced().empty());

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

void PrintTo(const Asked& a, std::ostream* os) { *os << a.what; }

INSTANTIATE_TEST_SUITE_P(Table, ControlLines,
                         ::testing::Values(Asked{"neither", {}}, Asked{"dtr", {.dtr = true}},
                                           Asked{"rts", {.rts = true}},
                                           Asked{"both", {.dtr = true, .rts = true}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
