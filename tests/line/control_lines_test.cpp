// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DTR and RTS of a local serial port after Open, Close and a failed Open, with and without
// asking for them. A pseudo-terminal has no modem lines to read back, so the calls that set them
// are noted on their way to the kernel by modem_line_trace, which this program loads into itself
// (LD_PRELOAD, starting itself again).
#include "line/control_lines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cat/commands.h"
#include "line/frame_pacer.h"
#include "line/port.h"
#include "modem_line_trace.h"
#include "pty/pseudo_terminal.h"

namespace {

using testsupport::ModemLines;
using testsupport::ModemTrace;
using testsupport::readModemTrace;

struct Asked {
    const char* what;
    platform::ControlLines lines;
};

class ControlLines : public ::testing::TestWithParam<Asked> {
protected:
    void SetUp() override {
        setenv("TESSALY_MODEM_TRACE", trace_.c_str(), 1);
        platform::setControlLines(GetParam().lines);
    }
    void TearDown() override {
        platform::setControlLines({});
        unsetenv("TESSALY_MODEM_TRACE");
        std::remove(trace_.c_str());
    }

    // What the trace says since the last look, starting from `before`; the trace starts anew.
    ModemTrace takeTrace(ModemLines before) {
        const ModemTrace trace = readModemTrace(trace_, before);
        std::remove(trace_.c_str());
        return trace;
    }

    const std::string trace_ =
        testing::TempDir() + "tessaly-control-lines-" + std::to_string(getpid());
    pty::PseudoTerminal pty;
    platform::Port port{platform::FramePacer(std::chrono::milliseconds(0))};
};

TEST_P(ControlLines, AreAsAskedWhileOpenAndOffAfterClose) {
    const platform::ControlLines asked = GetParam().lines;
    ASSERT_TRUE(port.open(QString::fromStdString(pty.slavePath()), 4800).ok());
    // From the opposite of what was asked, so that a line never set cannot pass.
    const ModemTrace at_open = takeTrace({!asked.dtr, !asked.rts});
    EXPECT_EQ(at_open.end.dtr, asked.dtr);
    EXPECT_EQ(at_open.end.rts, asked.rts);

    // A press changes neither.
    const cat::Frame frame = cat::frame_for(cat::Command::ModeUsb);
    ASSERT_TRUE(port.write(frame.data(), frame.size()).ok());
    EXPECT_EQ(pty.read(frame.size()), std::vector<std::uint8_t>(frame.begin(), frame.end()));
    EXPECT_EQ(takeTrace({}).changes, 0);

    port.close();
    const ModemTrace at_close = takeTrace({true, true});
    EXPECT_FALSE(at_close.end.dtr);
    EXPECT_FALSE(at_close.end.rts);
}

// An Open that fails touches neither line: a port held by another program is left as that
// program holds it, and a missing one has none.
TEST_P(ControlLines, AreUntouchedByAFailedOpen) {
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

    const platform::LineResult held = port.open(QString::fromStdString(pty.slavePath()), 4800);
    EXPECT_EQ(held.error, platform::LineError::AccessRefused) << held.detail.toStdString();
    // A name of its own: Qt takes the port's lock file before it looks for the device, and the
    // cases running beside this one would find it taken.
    const platform::LineResult missing =
        port.open(QStringLiteral("/dev/tessaly-no-such-port-%1").arg(getpid()), 4800);
    EXPECT_EQ(missing.error, platform::LineError::NotFound) << missing.detail.toStdString();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(takeTrace({}).changes, 0);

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

// Starts the program again with modem_line_trace loaded, unless it is; then runs the tests.
int main(int argc, char** argv) {
    const char* preload = std::getenv("LD_PRELOAD");
    if (!preload || std::string(preload) != MODEM_LINE_TRACE_PATH) {
        setenv("LD_PRELOAD", MODEM_LINE_TRACE_PATH, 1);
        // The sanitizers' run-time would otherwise want to be loaded first.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options =
            std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("control_lines_tests: cannot start again with modem_line_trace");
        return 1;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
