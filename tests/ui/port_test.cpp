// Opening and closing the port from the window, and what the status box and indicator show.
#include <termios.h>

#include "window_fixture.h"

namespace {

using testsupport::WindowTest;
using PortHandling = WindowTest;

speed_t lineSpeed(const pty::PseudoTerminal& pty) {
    const termios tio = pty.lineSettings();
    return cfgetospeed(&tio);
}

TEST_F(PortHandling, StartsClosedWithTheDefaults) {
    EXPECT_EQ(control<QComboBox>("comboBox1")->currentText(), "");
    EXPECT_EQ(control<QComboBox>("comboBoxBaudRate")->currentText(), "4800");
    EXPECT_EQ(control<QComboBox>("comboBoxBaudRate")->count(), 5);
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "145725");
    EXPECT_TRUE(control<QRadioButton>("radioBtnRigkHz")->isChecked());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(indicator(), 0);
}

TEST_F(PortHandling, OpenAndCloseFollowTheOperator) {
    press("btnOpenComPort");  // nothing chosen yet
    EXPECT_EQ(status(), "Please Select Port Settings");
    EXPECT_EQ(indicator(), 0);

    openPty(QStringLiteral("  9600  "));
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_EQ(indicator(), 100);
    EXPECT_EQ(lineSpeed(*pty), B9600);

    // Another rate while open changes nothing until Close and Open.
    typeBaud("38400");
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Port isn't openned");
    EXPECT_EQ(lineSpeed(*pty), B9600);
    EXPECT_EQ(indicator(), 100);

    typeBaud("");
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Please Select Port Settings");
    press("btnRigLock");
    EXPECT_EQ(pty->read(5).size(), 5u) << "the port stayed open";

    press("btnCloseComPort");
    EXPECT_EQ(status(), "Port closed");
    EXPECT_EQ(indicator(), 0);
    EXPECT_TRUE(pty->peerHungUp());

    openPty(QStringLiteral("1200"));  // not in the list: used as typed
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_EQ(lineSpeed(*pty), B1200);
}

TEST_F(PortHandling, CloseIsAlwaysHarmless) {
    for (int i = 0; i < 2; ++i) {
        control<QProgressBar>("progressBar1")->setValue(50);
        press("btnCloseComPort");
        EXPECT_EQ(status(), "Port closed");
        EXPECT_EQ(indicator(), 0);
    }
}

struct OpenFailure {
    const char* port;  // nullptr: the pseudo-terminal
    const char* baud;
    const char* status;
};

class FailedOpen : public WindowTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(FailedOpen, SaysWhyAndLeavesThePortClosed) {
    const OpenFailure& c = GetParam();
    control<QProgressBar>("progressBar1")->setValue(0);
    typePort(c.port ? QString::fromLatin1(c.port) : ptyPath());
    typeBaud(QString::fromLatin1(c.baud));
    press("btnOpenComPort");
    EXPECT_EQ(status(), QString::fromLatin1(c.status));
    EXPECT_EQ(indicator(), 0);
    press("btnRigModeUsb");
    EXPECT_EQ(status(), "Port Not Opened");
}

void PrintTo(const OpenFailure& c, std::ostream* os) {
    *os << (c.port ? c.port : "<pty>") << " at \"" << c.baud << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedOpen,
    ::testing::Values(OpenFailure{"/dev/tessaly-missing", "4800",
                                  "Can't open /dev/tessaly-missing: no such port"},
                      OpenFailure{" ", "4800", "Can't open  : no such port"},
                      OpenFailure{nullptr, "fast", "Baud rate must be a whole number"},
                      OpenFailure{nullptr, "4800.5", "Baud rate must be a whole number"},
                      OpenFailure{nullptr, "0", "Baud rate must be a whole number above 0"},
                      OpenFailure{nullptr, "-4800", "Baud rate must be a whole number above 0"},
                      OpenFailure{nullptr, "99999999999",
                                  "Baud rate must be a whole number above 0"}));

}  // namespace
