// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A port held by a process of another user, whose descriptors this user may not read (a rigctld
// run as a system service): the panel cannot see it, opens the port, and says beside "Port is
// openned" that other users' processes could not be checked. The holder runs as nobody, the
// panel's side in a child process as yet another user; root is needed to switch users, and
// without it the test says so and skips.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <string>

#include "cat/commands.h"
#include "holder_process.h"
#include "line/frame_pacer.h"
#include "line/port.h"
#include "pty/pseudo_terminal.h"

namespace {

constexpr uid_t kHolderUser = 65534;  // nobody
constexpr uid_t kPanelUser = 65533;   // a user of its own, without a name

// What the panel's side saw, told through a pipe from the child that ran it.
struct Seen {
    platform::LineError error = platform::LineError::OpenFailed;
    bool wrote = false;
    std::string text;  // the detail of a failure, else the note of the open
};

Seen openAs(uid_t user, const std::string& path) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        Seen seen;
        if (setgroups(0, nullptr) == 0 && setresgid(user, user, user) == 0 &&
            setresuid(user, user, user) == 0) {
            platform::Port port(platform::FramePacer(std::chrono::milliseconds(0)));
            const platform::LineResult opened = port.open(QString::fromStdString(path), 4800);
            seen.error = opened.error;
            seen.text = (opened.ok() ? opened.note : opened.detail).toStdString();
            if (opened.ok()) {
                const cat::Frame frame = cat::frame_for(cat::Command::ModeFm);
                seen.wrote = port.write(frame.data(), frame.size()).ok();
            }
        } else {
            seen.text = "could not become the panel's user";
        }
        const std::string message = std::to_string(static_cast<int>(seen.error)) + " " +
                                    std::to_string(seen.wrote) + " " + seen.text;
        (void)!::write(out[1], message.data(), message.size());
        _exit(0);
    }
    close(out[1]);
    std::string message;
    char buf[512];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) message.append(buf, n);
    close(out[0]);
    waitpid(child, nullptr, 0);
    Seen seen;
    int error = 0, wrote = 0, used = 0;
    if (std::sscanf(message.c_str(), "%d %d %n", &error, &wrote, &used) >= 2) {
        seen.error = static_cast<platform::LineError>(error);
        seen.wrote = wrote;
        seen.text = message.substr(static_cast<std::size_t>(used));
    }
    return seen;
}

// Whether this process may become `user` (root may, fakeroot's root and a user namespace's may
// not): tried in a child that does nothing else.
bool maySwitchTo(uid_t user) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(setgroups(0, nullptr) == 0 && setresgid(user, user, user) == 0 &&
                      setresuid(user, user, user) == 0
                  ? 0
                  : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(PortHeldByAnotherUser, OpensButSaysWhatItCouldNotCheck) {
    if (geteuid() != 0 || !maySwitchTo(kHolderUser) || !maySwitchTo(kPanelUser)) {
        GTEST_SKIP() << "this test switches users, which only root may do, and here it cannot";
    }
    pty::PseudoTerminal pty;
    ASSERT_EQ(chmod(pty.slavePath().c_str(), 0666), 0);
    // Only opens the port (no lock, no exclusive mode), as rigctld does, and holds it.
    faults::HolderProcess holder(
        QStringLiteral("/usr/bin/setpriv"),
        {QStringLiteral("--reuid=%1").arg(kHolderUser),
         QStringLiteral("--regid=%1").arg(kHolderUser), QStringLiteral("--clear-groups"),
         QStringLiteral("/bin/sh"), QStringLiteral("-c"),
         QStringLiteral("exec 3<>\"$1\" || exit 1; echo held; read line"), QStringLiteral("sh"),
         QString::fromStdString(pty.slavePath())});
    ASSERT_TRUE(holder.holds()) << holder.firstLine().toStdString();

    // This user (root) sees the holder and refuses the port.
    platform::Port port;
    const platform::LineResult as_root = port.open(QString::fromStdString(pty.slavePath()), 4800);
    EXPECT_EQ(as_root.error, platform::LineError::AccessRefused) << qPrintable(as_root.detail);

    // Another user cannot see it: the port opens, and the note says what was not checked.
    const Seen seen = openAs(kPanelUser, pty.slavePath());
    EXPECT_EQ(seen.error, platform::LineError::None) << seen.text;
    EXPECT_NE(seen.text.find("processes of other users could not be checked: one of them may "
                             "have the port open too"),
              std::string::npos)
        << seen.text;
    // The way to share the radio with a system rigctld (or with a rigctld or flrig of another
    // user that runs now, which it names instead).
    EXPECT_NE(seen.text.find("://127.0.0.1"), std::string::npos) << seen.text;
    // What it wrote reached the line beside the holder, as the note warns.
    EXPECT_TRUE(seen.wrote);
    const cat::Frame fm = cat::frame_for(cat::Command::ModeFm);
    EXPECT_EQ(pty.read(fm.size()), std::vector<std::uint8_t>(fm.begin(), fm.end()));
}

}  // namespace
