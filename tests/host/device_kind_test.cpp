// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a path is, as far as a serial line goes, and who holds it: only a terminal has holders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "host/device_holders.h"
#include "pty/pseudo_terminal.h"

namespace {

using platform::DeviceKind;

// The path is a function rather than a string because the table is built before any test body has
// made its temporary folder and pseudo-terminal; the body calls it once both exist.
struct KindCase {
    const char* name;
    std::function<std::string(const QTemporaryDir&, const pty::PseudoTerminal&)> path;
    DeviceKind kind;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PathKind : public ::testing::TestWithParam<KindCase> {};

// Each path is held open by this test; where it is no terminal, nobody is named as its holder
// (a pseudo-terminal's holders are the faults tests' subject).
TEST_P(PathKind, IsToldFromTheFileSystemAndOnlyATerminalHasHolders) {
    // The folder, file and pipe are made for each case, whichever one it looks at. Nothing creates
    // "ttyUSB9", which is what makes the Missing case missing.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir().mkdir(folder.filePath(QStringLiteral("folder"))));
    QFile file(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    const pty::PseudoTerminal pty;
    const std::string path = GetParam().path(folder, pty);

    EXPECT_EQ(platform::deviceKindOf(path), GetParam().kind);
    // O_NONBLOCK lets the named pipe open at once, where a plain read-only open would block until
    // a writer came. O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling
    // terminal. The result is not asserted, since the missing path gives -1 and /dev/tty cannot be
    // opened without a controlling terminal.
    const int held = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Asked while `held` is still open, so an empty list means that the path's kind has no
    // holders, not that nobody had it open.
    const platform::HolderCheck check = platform::checkDeviceHolders(path);
    if (GetParam().kind != DeviceKind::Terminal) {
        // The streamed part runs only when the expectation fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(check.holders.empty()) << check.holders.front().program;
    }
    if (held >= 0) ::close(held);
}

using PathOf = std::function<std::string(const QTemporaryDir&, const pty::PseudoTerminal&)>;

// The lambda keeps the pointer, not the characters, so the argument has to outlive the table;
// string literals do.
PathOf fixed(const char* path) {
    return [path](const QTemporaryDir&, const pty::PseudoTerminal&) { return std::string(path); };
}

PathOf inFolder(const char* name) {
    return [name](const QTemporaryDir& folder, const pty::PseudoTerminal&) {
        return QFile::encodeName(folder.filePath(QString::fromLatin1(name))).toStdString();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathKind,
    ::testing::Values(KindCase{"PseudoTerminal",
                               [](const QTemporaryDir&, const pty::PseudoTerminal& pty) {
                                   return pty.slavePath();
                               },
                               DeviceKind::Terminal},
                      KindCase{"ControllingTerminal", fixed("/dev/tty"), DeviceKind::Terminal},
                      KindCase{"DevNull", fixed("/dev/null"), DeviceKind::OtherDevice},
                      KindCase{"DevZero", fixed("/dev/zero"), DeviceKind::OtherDevice},
                      KindCase{"RegularFile", inFolder("file"), DeviceKind::File},
                      KindCase{"Folder", inFolder("folder"), DeviceKind::Folder},
                      KindCase{"NamedPipe", inFolder("pipe"), DeviceKind::Other},
                      KindCase{"Missing", inFolder("ttyUSB9"), DeviceKind::Missing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
