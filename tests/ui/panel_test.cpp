// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's rules without a window: each case brings the panel to a state on a real
// pseudo-terminal, gives it one event and checks the status box's text, the port indicator and
// what reached the line.
#include "panel/panel.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <QSerialPort>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "pty/pseudo_terminal.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using cat::Command;
using cat::FrequencyUnit;

// The panel on a pseudo-terminal, with a stand-in for the status box and the indicator that
// behaves as the window's do: the box reports every change back, the panel's own writes too.
struct Rig {
    Rig() {
        slave_hold = pty.openSlave();  // lets a case stop the line's output
    }

    QString linePath() const { return QString::fromStdString(pty.slavePath()); }

    // The operator's own typing in the status box.
    void type(const QString& text) {
        box = text;
        panel.statusBoxChanged(box);
    }

    pty::PseudoTerminal pty;
    int slave_hold = -1;
    platform::Port port;
    QString box;
    int shown_indicator = -1;  // -1: never set
    int indicator_writes = 0;
    panel::Panel panel{port,
                       {[this](const QString& text) {
                            box = text;
                            panel.statusBoxChanged(box);
                        },
                        [this](int value) {
                            shown_indicator = value;
                            ++indicator_writes;
                        }}};
};

using Step = std::function<void(Rig&)>;

Step openAt(const char* baud) {
    return [baud](Rig& r) { r.panel.open(r.linePath(), QString::fromLatin1(baud)); };
}
Step openNamed(const char* name, const char* baud) {
    return [name, baud](Rig& r) {
        r.panel.open(QString::fromLatin1(name), QString::fromLatin1(baud));
    };
}
const Step kOpen = openAt("4800");
const Step kClose = [](Rig& r) { r.panel.close(); };
Step sendCommand(Command command) {
    return [command](Rig& r) { r.panel.send(command); };
}
Step setFrequency(const char* text, FrequencyUnit unit = FrequencyUnit::kHz) {
    return [text, unit](Rig& r) { r.panel.setFrequency(QString::fromLatin1(text), unit); };
}
Step type(const char* text) {
    return [text](Rig& r) { r.type(QString::fromLatin1(text)); };
}
const Step kRefusedFrequency = setFrequency("7,050");
const Step kStall = [](Rig& r) { ASSERT_EQ(tcflow(r.slave_hold, TCOOFF), 0); };
const Step kVanish = [](Rig& r) { r.pty.closeMaster(); };
const Step kCommandThrows = [](Rig& r) {
    r.panel.runCommand([] { throw std::runtime_error("no such row"); });
};
const Step kHandlerThrows = [](Rig& r) {
    r.panel.runHandler([] { throw std::runtime_error("no such row"); });
};
const Step kHandlerThrowsNonStandard = [](Rig& r) { r.panel.runHandler([] { throw 42; }); };
const Step kSendFrequencyAsFixed = [](Rig& r) {
    r.panel.runCommand([&r] { r.panel.send(Command::SetFrequency); });
};

const Bytes kUsb{0x01, 0x00, 0x00, 0x00, 0x07};
const Bytes kZeroHz{0x00, 0x00, 0x00, 0x00, 0x01};

struct PanelCase {
    const char* name;
    std::vector<Step> before;  // the state: steps whose own outcome is not checked
    Step event;
    const char* status;  // the status box afterwards
    int indicator;       // the port indicator afterwards
    int port_baud;       // the rate the port is open at afterwards; 0: closed
    Bytes line;          // what the event put on the line: exactly this, nothing more
    bool status_is_prefix = false;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelRules : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelRules, StatusIndicatorAndLine) {
    const PanelCase& c = GetParam();
    Rig rig;
    for (const Step& step : c.before) step(rig);
    if (rig.pty.masterFd() >= 0) rig.pty.drain();
    c.event(rig);

    if (c.status_is_prefix) {
        EXPECT_TRUE(rig.panel.status().startsWith(QString::fromUtf8(c.status)))
            << rig.panel.status().toStdString();
    } else {
        EXPECT_EQ(rig.panel.status().toStdString(), c.status);
    }
    EXPECT_EQ(rig.box, rig.panel.status()) << "the box shows what the panel holds";
    EXPECT_EQ(rig.panel.indicator(), c.indicator);
    EXPECT_EQ(rig.port.isOpen() ? rig.port.baudRate() : 0, c.port_baud);
    if (rig.indicator_writes > 0) {
        EXPECT_EQ(rig.shown_indicator, c.indicator);
    }
    if (rig.pty.masterFd() >= 0) {
        if (!c.line.empty()) {
            EXPECT_EQ(rig.pty.read(c.line.size()), c.line);
        }
        EXPECT_TRUE(rig.pty.drain().empty()) << "nothing beyond the frame";
    }
}

const char* const kSelect = "Please Select Port Settings";
const char* const kOpened = "Port is openned";
const char* const kNotNumber = "Frequency must be a whole number";

// One case a row reads better than one field a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PanelRules, ::testing::Values(
    // Open and Close.
    PanelCase{"OpenWithoutPort", {}, openNamed("", "4800"), kSelect, 0, 0, {}},
    PanelCase{"OpenWithoutBaudRate", {}, openAt(""), kSelect, 0, 0, {}},
    PanelCase{"OpenWithoutBaudRateWhileOpen", {kOpen}, openAt(""), kSelect, 100, 4800, {}},
    PanelCase{"OpenWhileOpen", {kOpen}, openAt("38400"), "Port isn't openned", 100, 4800, {}},
    PanelCase{"Open", {}, openAt(" 9600 "), kOpened, 100, 9600, {}},
    PanelCase{"OpenAgainAfterClose", {kOpen, kClose}, openAt("1200"), kOpened, 100, 1200, {}},
    PanelCase{"BaudRateNotANumber", {}, openAt("fast"),
              "Baud rate must be a whole number", 0, 0, {}},
    PanelCase{"BaudRateZero", {}, openAt("0"),
              "Baud rate must be a whole number above 0", 0, 0, {}},
    PanelCase{"BaudRateNegative", {}, openAt("-4800"),
              "Baud rate must be a whole number above 0", 0, 0, {}},
    PanelCase{"BaudRatePast32Bits", {}, openAt("2147483648"),
              "Baud rate must be a whole number above 0", 0, 0, {}},
    PanelCase{"OpenMissingPort", {}, openNamed("/dev/tessaly-no-such-port-panel", "4800"),
              "Can't open /dev/tessaly-no-such-port-panel: ", 0, 0, {}, true},
    PanelCase{"CloseOpen", {kOpen}, kClose, "Port closed", 0, 0, {}},
    PanelCase{"CloseClosed", {}, kClose, "Port closed", 0, 0, {}},
    PanelCase{"CloseTwice", {kOpen, kClose}, kClose, "Port closed", 0, 0, {}},

    // The road of a command.
    PanelCase{"CommandOnClosedPort", {type("typed")}, sendCommand(Command::ModeUsb),
              "Port Not Opened", 0, 0, {}},
    PanelCase{"CommandAfterClose", {kOpen, kClose}, sendCommand(Command::Lock),
              "Port Not Opened", 0, 0, {}},
    PanelCase{"CommandLeavesTheBox", {kOpen}, sendCommand(Command::ModeUsb),
              kOpened, 100, 4800, kUsb},
    PanelCase{"CommandLeavesTypedText", {kOpen, type("typed")}, sendCommand(Command::ModeUsb),
              "typed", 100, 4800, kUsb},
    PanelCase{"Frequency", {kOpen}, setFrequency("145725"),
              kOpened, 100, 4800, {0x14, 0x57, 0x25, 0x00, 0x01}},
    PanelCase{"FrequencyInHz", {kOpen}, setFrequency("7050", FrequencyUnit::Hz),
              kOpened, 100, 4800, {0x00, 0x00, 0x07, 0x05, 0x01}},
    PanelCase{"FrequencyNotANumber", {kOpen}, kRefusedFrequency, kNotNumber, 100, 4800, {}},
    PanelCase{"FrequencyNotANumberOnClosedPort", {}, setFrequency("145.725"),
              kNotNumber, 0, 0, {}},
    PanelCase{"FrequencyOutOfRangeKhz", {kOpen}, setFrequency("1000000"),
              "Frequency out of range: 0 to 999999 kHz", 100, 4800, {}},
    PanelCase{"FrequencyOutOfRangeHz", {kOpen}, setFrequency("-15", FrequencyUnit::Hz),
              "Frequency out of range: 0 to 999999999 Hz", 100, 4800, {}},
    PanelCase{"FrequencyAsAFixedFrame", {kOpen}, kSendFrequencyAsFixed,
              "Internal error: set frequency has no fixed frame: use setFrequency()", 100, 4800,
              {}},
    // The port stays open until Close: the status box tells the operator to press it.
    PanelCase{"VanishedLine", {kOpen, kVanish}, sendCommand(Command::ModeUsb),
              "Write failed (", 100, 4800, {}, true},
    PanelCase{"InternalErrorInCommand", {kOpen}, kCommandThrows,
              "Internal error: no such row", 100, 4800, {}},
    PanelCase{"InternalErrorInHandler", {}, kHandlerThrows,
              "Internal error: no such row", 0, 0, {}},
    PanelCase{"InternalErrorWithoutText", {}, kHandlerThrowsNonStandard,
              "Internal error", 0, 0, {}},

    // A command's failure stands until a later command goes out.
    PanelCase{"FailureGivesWay", {kOpen, kRefusedFrequency}, setFrequency("0"),
              kOpened, 100, 4800, kZeroHz},
    PanelCase{"FailuresInARowGiveWayToTheFirstOnesText",
              {kOpen, type("before"), kRefusedFrequency, setFrequency("1000000"), kCommandThrows},
              sendCommand(Command::ModeUsb), "before", 100, 4800, kUsb},
    PanelCase{"InternalErrorInCommandGivesWay", {kOpen, kCommandThrows},
              sendCommand(Command::ModeUsb), kOpened, 100, 4800, kUsb},
    PanelCase{"FailureOnClosedPortGivesWayToNotOpened", {kRefusedFrequency},
              sendCommand(Command::ModeUsb), "Port Not Opened", 0, 0, {}},
    PanelCase{"TypedOverFailureStays", {kOpen, kRefusedFrequency, type("noted")},
              sendCommand(Command::ModeUsb), "noted", 100, 4800, kUsb},
    PanelCase{"PortTextOverFailureStays", {kOpen, kRefusedFrequency, openAt("4800")},
              setFrequency("0"), "Port isn't openned", 100, 4800, kZeroHz},
    PanelCase{"InternalErrorOutsideCommandStays", {kOpen, kHandlerThrows},
              sendCommand(Command::ModeUsb), "Internal error: no such row", 100, 4800, kUsb},
    PanelCase{"FailureGivesWayOnlyOnce",
              {kOpen, kRefusedFrequency, setFrequency("0"), type("typed later")},
              sendCommand(Command::ModeUsb), "typed later", 100, 4800, kUsb}));
// clang-format on

// The line stops taking bytes: the write times out, the failure stands, and once the line moves
// again the next command brings back the text from before.
TEST(PanelOnStalledLine, TimeOutStandsUntilACommandGoesOut) {
    Rig rig;
    kOpen(rig);
    kStall(rig);
    rig.panel.send(Command::Lock);
    EXPECT_TRUE(rig.panel.status().startsWith(QStringLiteral("Write timed out: command not sent")))
        << rig.panel.status().toStdString();
    ASSERT_EQ(tcflow(rig.slave_hold, TCOON), 0);
    rig.panel.send(Command::ModeUsb);
    EXPECT_EQ(rig.panel.status(), kOpened);
    const Bytes on_line = rig.pty.drain();
    ASSERT_GE(on_line.size(), kUsb.size());
    EXPECT_EQ(Bytes(on_line.end() - 5, on_line.end()), kUsb);
}

// Another program holds the port: refused, and the indicator keeps its value.
TEST(PanelOnTakenPort, IsNotFree) {
    Rig rig;
    QSerialPort holder;
    holder.setPortName(rig.linePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    kOpen(rig);
    EXPECT_EQ(rig.panel.status(), "Port isn't free");
    EXPECT_EQ(rig.panel.indicator(), 0);
    EXPECT_EQ(rig.indicator_writes, 0) << "a refused open leaves the indicator alone";
}

}  // namespace
