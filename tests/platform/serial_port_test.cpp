/*
 * Opens a SerialPort on the slave end of a pseudo-terminal while the test keeps hold of the other
 * end, so no hardware is needed. That far end shows the settings the open left on the line and the
 * bytes a write put out, and it can also go away in mid-session. Each test builds its own terminal
 * and port; they share only the constant frame. Failures are told apart by the SerialError that
 * comes back, and then the same port object is used again to show that it recovers.
 */
#include "platform/serial_port.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <QProcess>
#include <vector>

#include "pty/pseudo_terminal.h"

namespace {

using platform::SerialError;
using platform::SerialPort;
using pty::PseudoTerminal;

const std::vector<std::uint8_t> kFrame{0x14, 0x57, 0x25, 0x00, 0x01};

QString pathOf(const PseudoTerminal& pty) { return QString::fromStdString(pty.slavePath()); }

// Pairs the rate with its termios constant because the two need not be equal: on Linux B4800 is
// not the number 4800.
struct RateCase {
    std::int32_t baud;
    speed_t speed;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.baud << " baud"; }

class SerialLineSettings : public ::testing::TestWithParam<RateCase> {};

TEST_P(SerialLineSettings, OpensEightNoneTwoWithoutHandshakeAtTheRate) {
    PseudoTerminal pty;
    SerialPort port;
    ASSERT_TRUE(port.open(pathOf(pty), GetParam().baud).ok());

    const termios tio = pty.lineSettings();
    EXPECT_EQ(cfgetospeed(&tio), GetParam().speed);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_TRUE(tio.c_cflag & CSTOPB) << "two stop bits";
    EXPECT_FALSE(tio.c_cflag & PARENB) << "no parity";
    EXPECT_FALSE(tio.c_cflag & CRTSCTS) << "no hardware handshake";
    EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF)) << "no software handshake";
    // With OPOST and ONLCR set, a 0x0A inside a frame would leave as 0x0D 0x0A.
    EXPECT_FALSE(tio.c_oflag & OPOST) << "bytes go out unchanged";
}

INSTANTIATE_TEST_SUITE_P(Rates, SerialLineSettings,
                         ::testing::Values(RateCase{4800, B4800}, RateCase{9600, B9600},
                                           RateCase{38400, B38400}, RateCase{115200, B115200}));

TEST(SerialPort, WritesTheBytesInOrderAndReopensAfterClose) {
    PseudoTerminal pty;
    SerialPort port;
    EXPECT_FALSE(port.isOpen());
    port.close();  // harmless before any open

    ASSERT_TRUE(port.open(pathOf(pty), 4800).ok());
    EXPECT_TRUE(port.isOpen());
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
    EXPECT_EQ(pty.read(5), kFrame);

    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, SerialError::NotOpen);
    // A different rate from the first open, so a setting left over from 4800 cannot pass.
    ASSERT_TRUE(port.open(pathOf(pty), 9600).ok());
    EXPECT_EQ(cfgetospeed(&static_cast<const termios&>(pty.lineSettings())), B9600);
}

TEST(SerialPort, TellsMissingFromHeldPorts) {
    SerialPort port;
    EXPECT_EQ(port.open(QStringLiteral("/dev/tessaly-no-such-port"), 4800).error,
              SerialError::NotFound);
    EXPECT_FALSE(port.isOpen());

    PseudoTerminal pty;
    QProcess holder;
    holder.start(QStringLiteral(PORT_HOLDER_PATH), {pathOf(pty)});
    // The open below must not run before the other process has the port, hence the wait for its
    // line.
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    ASSERT_EQ(holder.readLine().trimmed(), "held");

    EXPECT_EQ(port.open(pathOf(pty), 4800).error, SerialError::AccessRefused);
    EXPECT_FALSE(port.isOpen());

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_TRUE(port.open(pathOf(pty), 4800).ok()) << "free again once the holder lets go";
}

TEST(SerialPort, StalledLineTimesOutAndTheFrameNeverGoesOutLater) {
    PseudoTerminal pty;
    const int slave = pty.openSlave();  // a hold on the line to stop its output
    SerialPort port;
    ASSERT_TRUE(port.open(pathOf(pty), 4800).ok());

    // Suspends output for the terminal itself, so it also stops what the port writes through its
    // own descriptor.
    ASSERT_EQ(tcflow(slave, TCOOFF), 0);
    EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, SerialError::Timeout);
    ASSERT_EQ(tcflow(slave, TCOON), 0);

    EXPECT_TRUE(pty.drain().empty()) << "the timed-out frame must be dropped";
    // Differs from kFrame, so leftover bytes of the timed-out frame would show in the read.
    const std::vector<std::uint8_t> next{0x00, 0x00, 0x00, 0x00, 0x81};
    ASSERT_TRUE(port.write(next.data(), next.size()).ok());
    EXPECT_EQ(pty.read(5), next);
}

TEST(SerialPort, VanishedLineFailsTheWriteAndCloseAndOpenRecover) {
    auto pty = std::make_unique<PseudoTerminal>();
    SerialPort port;
    ASSERT_TRUE(port.open(pathOf(*pty), 4800).ok());
    pty->closeMaster();

    EXPECT_EQ(port.write(kFrame.data(), kFrame.size()).error, SerialError::WriteFailed);

    port.close();
    // The new terminal may have another path, so pathOf is asked again.
    pty = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(port.open(pathOf(*pty), 4800).ok());
    ASSERT_TRUE(port.write(kFrame.data(), kFrame.size()).ok());
    EXPECT_EQ(pty->read(5), kFrame);
}

}  // namespace
