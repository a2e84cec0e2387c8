// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program has the port open without a lock file or exclusive mode, as Hamlib's rigctld
// does: the port is not opened beside it, so nothing the panel writes runs into that program's
// conversation with the radio. (rigctld itself: tests/e2e/shared_port_test.cpp.)
#include <unistd.h>

#include <functional>

#include "holder_process.h"
#include "line_fault_fixture.h"

namespace {

using faults::Button;
using faults::commandButtons;
using faults::LineFaultTest;

// A program that only opens the port (no lock, no exclusive mode), prints "held" and keeps it
// until its input closes. The path goes in as an argument, never into the script's text.
// With `name`, the program names itself so first (its comm, as any process may).
class PlainHolder : public faults::HolderProcess {
public:
    explicit PlainHolder(const QString& path, const QString& name = {})
        : HolderProcess(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("[ -z \"$2\" ] || printf %s \"$2\" > /proc/$$/comm; "
                                        "exec 3<>\"$1\" || exit 1; echo held; read line"),
                         QStringLiteral("sh"), path, name}) {}
};

QString linkTo(const std::string& target) {
    const std::string link = testing::TempDir() + "tessaly-shared-port-" + std::to_string(getpid());
    ::unlink(link.c_str());
    EXPECT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    return QString::fromStdString(link);
}

struct OpenCase {
    const char* name;
    // Sets up who else has the line open; returns the name to open it by.
    std::function<QString(pty::PseudoTerminal&, std::unique_ptr<PlainHolder>&)> arrange;
    platform::LineError error;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SharedPortAlone : public ::testing::TestWithParam<OpenCase> {};

TEST_P(SharedPortAlone, OpensOnlyWhenNoOtherProgramHasIt) {
    pty::PseudoTerminal pty;
    std::unique_ptr<PlainHolder> holder;
    const QString name = GetParam().arrange(pty, holder);
    if (holder) {
        ASSERT_TRUE(holder->holds());
    }

    platform::Port port;
    const platform::LineResult opened = port.open(name, 4800);
    EXPECT_EQ(opened.error, GetParam().error) << qPrintable(opened.detail);
    EXPECT_EQ(port.isOpen(), GetParam().error == platform::LineError::None);
    if (holder) {
        EXPECT_TRUE(opened.detail.startsWith(QStringLiteral("sh (process ")))
            << qPrintable(opened.detail);
        port.close();
        ASSERT_TRUE(holder->release());
        EXPECT_TRUE(port.open(name, 4800).ok()) << "free again once the other program lets go";
    }
    EXPECT_TRUE(pty.drain().empty()) << "opening writes nothing";
    // A link made for the case goes with it.
    if (name != QString::fromStdString(pty.slavePath())) ::unlink(qPrintable(name));
}

INSTANTIATE_TEST_SUITE_P(
    Holders, SharedPortAlone,
    ::testing::Values(OpenCase{"NobodyElse",
                               [](pty::PseudoTerminal& pty, std::unique_ptr<PlainHolder>&) {
                                   return QString::fromStdString(pty.slavePath());
                               },
                               platform::LineError::None},
                      OpenCase{"AProgramWithoutLockOrExclusiveMode",
                               [](pty::PseudoTerminal& pty, std::unique_ptr<PlainHolder>& holder) {
                                   const QString path = QString::fromStdString(pty.slavePath());
                                   holder = std::make_unique<PlainHolder>(path);
                                   return path;
                               },
                               platform::LineError::AccessRefused},
                      // The same device under another name is the same port.
                      OpenCase{"TheSameProgramSeenThroughALink",
                               [](pty::PseudoTerminal& pty, std::unique_ptr<PlainHolder>& holder) {
                                   holder = std::make_unique<PlainHolder>(
                                       QString::fromStdString(pty.slavePath()));
                                   return linkTo(pty.slavePath());
                               },
                               platform::LineError::AccessRefused},
                      // The line's own other end (here this test, holding the master) may hold the
                      // slave too: that is no second program on the port.
                      OpenCase{"TheLinesOtherEndHoldingTheSlaveToo",
                               [](pty::PseudoTerminal& pty, std::unique_ptr<PlainHolder>&) {
                                   pty.openSlave();
                                   return QString::fromStdString(pty.slavePath());
                               },
                               platform::LineError::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A process may give itself any name, a right-to-left override in it included: the failure
// shows it as a typed name is shown, so the words around it stay in order.
TEST(SharedPortHolder, ANameTheHolderChoseCannotReorderTheWords) {
    pty::PseudoTerminal pty;
    const QString path = QString::fromStdString(pty.slavePath());
    PlainHolder holder(path, QString::fromUtf8("\u202Edloh"));
    ASSERT_TRUE(holder.holds());
    platform::Port port;
    const platform::LineResult opened = port.open(path, 4800);
    EXPECT_EQ(opened.error, platform::LineError::AccessRefused);
    EXPECT_TRUE(opened.detail.startsWith(QString::fromUtf8("\u2068\\u202Edloh\u2069 (process ")))
        << qPrintable(opened.detail);
    EXPECT_TRUE(opened.detail.endsWith(QStringLiteral(") has the port open")))
        << qPrintable(opened.detail);
    EXPECT_TRUE(holder.release());
}

using SharedPort = LineFaultTest;

TEST_F(SharedPort, IsNotFreeWhileAnotherProgramHasItOpen) {
    PlainHolder holder(ptyPath());
    ASSERT_TRUE(holder.holds());

    // The text stays as it always was; its tooltip names who holds the port.
    const QString holder_named = QStringLiteral("Port isn't free\nsh (process ");
    for (int attempt = 0; attempt < 2; ++attempt) {
        openPty();
        EXPECT_EQ(status(), "Port isn't free") << attempt;
        EXPECT_TRUE(control<QPlainTextEdit>("textBox1")->toolTip().startsWith(holder_named))
            << qPrintable(control<QPlainTextEdit>("textBox1")->toolTip());
        EXPECT_EQ(indicator(), 0);
        for (const Button& b : commandButtons()) {
            EXPECT_EQ(pressAndStatus(b.name), "Port Not Opened") << b.name;
        }
        // A later text brings its own tooltip, without the holder.
        EXPECT_EQ(control<QPlainTextEdit>("textBox1")->toolTip(), "Port Not Opened");
    }
    expectNothingOnLine();

    ASSERT_TRUE(holder.release());
    openPty();
    EXPECT_EQ(status(), "Port is openned");
    press("btnRigModeFm");
    expectOnLine({cat::frame_for(cat::Command::ModeFm)});
}

}  // namespace
