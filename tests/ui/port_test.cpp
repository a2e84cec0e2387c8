// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the port from the window, and what the status box and indicator show.
#include <termios.h>

#include <QProcess>
#include <QSerialPortInfo>
#include <string>

#include "typed_name.h"
#include "window_fixture.h"

namespace {

using testsupport::WindowTest;
using PortHandling = WindowTest;

// Works the window's controls as an operator would and compares the texts it shows with what
// really happened on a pseudo-terminal. The fixture finds controls by object name, types and
// presses; lineSpeed() then reads the rate from the terminal's own settings, so a rate counts only
// when it has reached the line. A table covers the ways an open can fail. The last tests turn to
// the list of ports, against Qt's own answer and, for adapters that come and go, through a
// separate probe program whose output is compared whole.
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

// One window goes through all the steps, each starting from the state the last one left, so their
// order matters.
TEST_F(PortHandling, OpenAndCloseFollowTheOperator) {
    press("btnOpenComPort");  // nothing chosen yet
    EXPECT_EQ(status(), "Please Select Port Settings");
    EXPECT_EQ(indicator(), 0);

    // The spaces around the rate are dropped before it is read: the line must run at 9600.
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

    // The empty rate is noticed before the open port is: the answer is the request for settings,
    // not "Port isn't openned" as with 38400 above.
    typeBaud("");
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Please Select Port Settings");
    // A command is the proof that the refused attempts closed nothing: its five-byte frame has to
    // arrive at the other end.
    press("btnRigLock");
    EXPECT_EQ(pty->read(5).size(), 5u) << "the port stayed open";

    press("btnCloseComPort");
    EXPECT_EQ(status(), "Port closed");
    EXPECT_EQ(indicator(), 0);
    // Seen from the terminal's other end, so the window must really have let go of the line and
    // not only said so.
    EXPECT_TRUE(pty->peerHungUp());

    openPty(QStringLiteral("1200"));  // not in the list: used as typed
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_EQ(lineSpeed(*pty), B1200);
}

// The first round closes a port that was never opened, the second closes it again. Setting the
// indicator to 50 beforehand shows that the 0 comes from Close and isn't left over from the start.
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

// WindowTest is already a GoogleTest fixture, so only the parameter part is added; TestWithParam
// would bring in a second Test base.
class FailedOpen : public WindowTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(FailedOpen, SaysWhyAndLeavesThePortClosed) {
    const OpenFailure& c = GetParam();
    control<QProgressBar>("progressBar1")->setValue(0);
    typePort(c.port ? QString::fromLatin1(c.port) : ptyPath());
    typeBaud(QString::fromLatin1(c.baud));
    press("btnOpenComPort");
    EXPECT_EQ(status(), QString::fromUtf8(c.status));
    EXPECT_EQ(indicator(), 0);
    press("btnRigModeUsb");
    EXPECT_EQ(status(), "Port Not Opened");
}

// A name of more than 40 characters is printed as its length, such as "250 characters", to keep
// failures readable. The null check must come first, since a std::string can't be made from
// nullptr.
void PrintTo(const OpenFailure& c, std::ostream* os) {
    const std::string port = c.port ? c.port : "<pty>";
    *os << (port.size() > 40 ? std::to_string(port.size()) + " characters" : port) << " at \""
        << c.baud << '"';
}

// Port names at the length where the port's lock file ("LCK.." and the name) no longer fits in
// a file name (255 bytes): one longer is not taken for a port another program holds.
using testsupport::typedName;
const std::string kLongestName(250, 'x');
const std::string kLongestNameStatus = "Can't open " + typedName(kLongestName) + ": no such port";
const std::string kTooLongName(251, 'x');
const std::string kTooLongNameStatus =
    "Can't open " + typedName(kTooLongName) + ": the port name is too long";
const std::string kTooLongToo(255, 'y');
const std::string kTooLongTooStatus =
    "Can't open " + typedName(kTooLongToo) + ": the port name is too long";

INSTANTIATE_TEST_SUITE_P(
    Table, FailedOpen,
    ::testing::Values(OpenFailure{"/dev/tessaly-missing", "4800",
                                  "Can't open /dev/tessaly-missing: no such port"},
                      // A device that is no terminal is no serial port, whoever holds it.
                      OpenFailure{"/dev/null", "4800", "Can't open /dev/null: not a serial port"},
                      OpenFailure{kLongestName.c_str(), "4800", kLongestNameStatus.c_str()},
                      OpenFailure{kTooLongName.c_str(), "4800", kTooLongNameStatus.c_str()},
                      OpenFailure{kTooLongToo.c_str(), "4800", kTooLongTooStatus.c_str()},
                      OpenFailure{" ", "4800", "Can't open  : no such port"},
                      OpenFailure{nullptr, "fast", "Baud rate must be a whole number"},
                      OpenFailure{nullptr, "4800.5", "Baud rate must be a whole number"},
                      OpenFailure{nullptr, "0", "Baud rate must be a whole number above 0"},
                      OpenFailure{nullptr, "-4800", "Baud rate must be a whole number above 0"},
                      OpenFailure{nullptr, "99999999999",
                                  "Baud rate must be a whole number above 0"}));

QStringList listed(const QComboBox* box) {
    QStringList names;
    for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
    return names;
}

TEST_F(PortHandling, ListAtFirstOpeningHoldsTheSystemsPortsInItsOrder) {
    auto* box = control<QComboBox>("comboBox1");
    QStringList expected;
    // Asked right before the list opens, so that both answers describe the same moment.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        expected << info.portName();
    }
    box->showPopup();
    EXPECT_EQ(listed(box), expected);
    for (int i = 0; i < box->count(); ++i) {
        EXPECT_FALSE(box->itemData(i, Qt::ToolTipRole).toString().isEmpty()) << i;
    }
    // QComboBox by itself makes the first item added to an empty box the current one, which would
    // put a port's name in the text.
    EXPECT_EQ(box->currentText(), "") << "opening the list chooses nothing";
    box->hidePopup();
}

TEST_F(PortHandling, OpeningTheListAgainKeepsWhatIsTyped) {
    auto* box = control<QComboBox>("comboBox1");
    typePort(ptyPath());
    // A place in the middle of the text: writing the same text back would move the cursor to the
    // end, so the cursor shows a rewrite that the text can't.
    box->lineEdit()->setCursorPosition(5);
    for (int i = 0; i < 2; ++i) {
        box->showPopup();
        box->hidePopup();
    }
    EXPECT_EQ(box->currentText(), ptyPath());
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 5);
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Port is openned");
}

// Stand-in USB adapters come and go in a private mount namespace while the window runs
// (port_list_probe.cpp says how); each opening of the list shows the ports of that moment and
// leaves the box's text alone, and the Down key in a box never opened finds the ports too.
TEST(PortListHotPlug, AdaptersPluggedAndUnpluggedShowAtTheNextOpening) {
    QProcess probe;
    probe.start(QStringLiteral(PORT_LIST_PROBE_PATH), {QStringLiteral("hotplug")});
    ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not finish";
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(probe.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash is never taken for the
    // skip code.
    if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 77) {
        GTEST_SKIP() << "no private mount namespace here: " << err.toStdString();
    }
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit) << err.toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << err.toStdString();
    // One line for each opening. When ttyACM0 appears it sorts ahead and moves the chosen ttyUSB7
    // from index 0 to 1, yet the text stays, even after that adapter is gone. ttyACM0 was plugged
    // without maker and model, so its tooltip is the device path.
    EXPECT_EQ(out.toStdString(),
              "text=\"\" entries=\n"
              "text=\"\" entries=ttyUSB7[FTDI FT232R USB UART]\n"
              "text=\"ttyUSB7\" entries=ttyACM0[/dev/ttyACM0],ttyUSB7[FTDI FT232R USB UART]\n"
              "text=\"ttyUSB7\" entries=ttyACM0[/dev/ttyACM0]\n"
              "text=\"ttyS9\" entries=\n"
              "down: text=\"ttyUSB7\"\n");
}

}  // namespace
