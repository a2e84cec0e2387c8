// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <termios.h>

#include <vector>

#include "line/port.h"
#include "pty/pseudo_terminal.h"

namespace {

using platform::LineError;
using platform::Port;
using pty::PseudoTerminal;

const std::vector<std::uint8_t> kFrame{0x14, 0x57, 0x25, 0x00, 0x01};

QString pathOf(const PseudoTerminal& pty) { return QString::fromStdString(pty.slavePath()); }

struct RateCase {
    std::int32_t baud;
    speed_t speed;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.baud << " baud"; }

class SerialLineSettings : public ::testing::TestWithParam<RateCase> {};

TEST_P(SerialLineSettings, OpensEightNoneTwoWithoutHandshakeAtTheRate) {
    PseudoTerminal pty;
    Port port;
    ASSERT_TRUE(port.open(pathOf(pty), GetParam().baud).ok());

    const termios tio = pty.lineSettings();
    EXPECT_EQ(cfgetospeed(&tio), GetParam().speed);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_TRUE(tio.c_cflag & CSTOPB) << "two stop bits";
    EXPECT_FALSE(tio.c_cflag & PARENB) << "no parity";
    EXPECT_FALSE(tio.c_cflag & CRTSCTS) << "no hardware handshake";
    EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF)) << "no software handshake";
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
    EXPECT_EQ(pty.read(5), kFrame);

    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, LineError::NotOpen);
    ASSERT_TRUE(port.open(pathOf(pty), 9600).ok());
    EXPECT_EQ(cfgetospeed(&static_cast<const termios&>(pty.lineSettings())), B9600);
}

TEST(SerialPort, TellsAMissingPort) {
    Port port;
    EXPECT_EQ(port.open(QStringLiteral("/dev/tessaly-no-such-port-serial"), 4800).error,
              LineError::NotFound);
    EXPECT_FALSE(port.isOpen());
}

}  // namespace
