// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "line/port.h"
#include "pty/pseudo_terminal.h"

namespace {

using platform::LineError;
using platform::Port;
using pty::PseudoTerminal;

// Opens a port on a pseudo-terminal and checks from its other end what the open did to the line
// and which bytes came through. The first tests cover the settings at several rates, writing,
// closing and reopening, and a missing device. The last group gives open() paths that exist but
// are no serial port, records their state beforehand and compares it after the refusal. The tests
// share the short frame below as the bytes to send.
const std::vector<std::uint8_t> kFrame{0x14, 0x57, 0x25, 0x00, 0x01};

QString pathOf(const PseudoTerminal& pty) { return QString::fromStdString(pty.slavePath()); }

// Pairs the plain number given to open() with the termios constant read back, as the two need not
// be equal in value.
struct RateCase {
    std::int32_t baud;
    speed_t speed;
};

// GoogleTest finds this by argument lookup and prints the rate in place of the struct's raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.baud << " baud"; }

class SerialLineSettings : public ::testing::TestWithParam<RateCase> {};

TEST_P(SerialLineSettings, OpensEightNoneTwoWithoutHandshakeAtTheRate) {
    PseudoTerminal pty;
    Port port;
    ASSERT_TRUE(port.open(pathOf(pty), GetParam().baud).ok());

    const termios tio = pty.lineSettings();
    EXPECT_EQ(cfgetospeed(&tio), GetParam().speed);
    // CSIZE is a mask of several bits, so the masked value is compared whole; a plain bit test
    // would also pass for CS6 or CS7.
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_TRUE(tio.c_cflag & CSTOPB) << "two stop bits";
    EXPECT_FALSE(tio.c_cflag & PARENB) << "no parity";
    EXPECT_FALSE(tio.c_cflag & CRTSCTS) << "no hardware handshake";
    EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF)) << "no software handshake";
    // With output processing on, a line feed byte inside a frame could go out as carriage return
    // and line feed.
    EXPECT_FALSE(tio.c_oflag & OPOST) << "bytes go out unchanged";
}

INSTANTIATE_TEST_SUITE_P(Rates, SerialLineSettings,
                         ::testing::Values(RateCase{4800, B4800}, RateCase{9600, B9600},
                                           RateCase{38400, B38400}, RateCase{115200, B115200}));

TEST(SerialPort, WritesTheBytesInOrderAndReopensAfterClose) {
    PseudoTerminal pty;
    Port port;
    EXPECT_FALSE(port.isOpen());
    port.close();  // harmless before any open

    ASSERT_TRUE(port.open(pathOf(pty), 4800).ok());
    EXPECT_TRUE(port.isOpen());
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
    // The count must match the length of kFrame, which has five bytes.
    EXPECT_EQ(pty.read(5), kFrame);

    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, LineError::NotOpen);
    // The second rate differs from the first, so settings left over from the 4800 open would show.
    ASSERT_TRUE(port.open(pathOf(pty), 9600).ok());
    // The cast gives an object whose address can be taken; even a temporary lives until the whole
    // expression ends, after cfgetospeed() has read it.
    EXPECT_EQ(cfgetospeed(&static_cast<const termios&>(pty.lineSettings())), B9600);
}

TEST(SerialPort, TellsAMissingPort) {
    Port port;
    EXPECT_EQ(port.open(QStringLiteral("/dev/tessaly-no-such-port-serial"), 4800).error,
              LineError::NotFound);
    EXPECT_FALSE(port.isOpen());
}

// Paths that are there but are no serial port. Each is held open by this test while the port
// opens: a holder check would name this very program as the port's holder.
struct NoPortCase {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make;  // the path, made in the folder
    // Compared with the result's detail as exact text, so a reworded message must be changed here
    // too.
    const char* why;
};

void PrintTo(const NoPortCase& c, std::ostream* os) { *os << c.name; }

class NoSerialPort : public ::testing::TestWithParam<NoPortCase> {};

// The lock files Qt would take for `device` in each folder it takes them in.
QStringList lockFilesOf(const QString& device) {
    // Drops the five characters of "/dev/" and turns other slashes into underscores: "/dev/null"
    // gives "LCK..null", "/tmp/x/ttyS0" gives "LCK.._tmp_x_ttyS0".
    QString lock = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    lock.replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList found;
    for (const QString& folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"),
                                  QStringLiteral("/var/spool/locks"), QDir::tempPath()}) {
        const QString path = folder + QStringLiteral("/LCK..") + lock;
        if (QFile::exists(path)) found << path;
    }
    return found;
}

TEST_P(NoSerialPort, IsRefusedAsSuchBeforeAnythingIsOpenedOrWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = GetParam().make(folder);
    // The makers return an empty path when they fail, which stops the test here.
    ASSERT_FALSE(path.isEmpty());
    // A short name is a device in /dev, as for every port.
    const QByteArray native = QFile::encodeName(
        path.startsWith(QLatin1Char('/')) ? path : QStringLiteral("/dev/") + path);
    // Held open here (a named pipe as its reader, which also shows anything written into it).
    const int held = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // O_NONBLOCK matters for the named pipe: a plain read-only open would wait until a writer
    // came.
    ASSERT_GE(held, 0) << path.toStdString();
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);
    const QStringList entries_before = QDir(folder.path()).entryList(QDir::AllEntries);

    Port port;
    const platform::LineResult opened = port.open(path, 4800);
    EXPECT_EQ(opened.error, LineError::OpenFailed);
    EXPECT_EQ(opened.detail.toStdString(), GetParam().why);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, LineError::NotOpen);

    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    // Seconds and nanoseconds are both compared, since a write that keeps the size still moves the
    // time.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Limited to pipes because /dev/zero and the regular file yield bytes to any reader. An empty
    // pipe gives 0 with no writer, or -1 while one has it open; 1 means a byte was left in it.
    if (S_ISFIFO(after.st_mode)) {
        char byte = 0;
        EXPECT_LE(::read(held, &byte, 1), 0) << "bytes went into the pipe";
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries), entries_before);
    EXPECT_EQ(lockFilesOf(QFile::decodeName(native)), QStringList()) << "a lock file was taken";
    ::close(held);
}

// The 13 bytes make truncation visible as a size change from 13 to 0. The file is closed, and so
// flushed, on return, before the test takes its first stat.
QString madeFile(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("ttyUSB0"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("kept as it is") < 0) return {};
    return path;
}

QString madeFolder(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("ttyS0"));
    return QDir().mkdir(path) ? path : QString();
}

// The name looks like a serial device's, so a check by name alone would let it through. Mode 0600
// lets the test open the read end itself.
QString madePipe(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("ttyACM0"));
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// The last argument names each test after its case, so the names must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Paths, NoSerialPort,
    ::testing::Values(NoPortCase{"DevNull",
                                 [](const QTemporaryDir&) { return QStringLiteral("/dev/null"); },
                                 "not a serial port"},
                      NoPortCase{"DevZero",
                                 [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); },
                                 "not a serial port"},
                      NoPortCase{"ShortNameOfDevNull",
                                 [](const QTemporaryDir&) { return QStringLiteral("null"); },
                                 "not a serial port"},
                      NoPortCase{"RegularFile", madeFile, "not a serial port but a file"},
                      NoPortCase{"Folder", madeFolder, "not a serial port but a folder"},
                      NoPortCase{"NamedPipe", madePipe, "not a serial port"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
