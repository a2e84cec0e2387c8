// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the port box tells the operator about each adapter.
#include "host/serial_port_list.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSerialPortInfo>
#include <QTemporaryDir>

#include "pty/pseudo_terminal.h"

namespace {

// One row of the table: what the adapter reports of itself, whether a link leads to it, and the
// text due for that.
struct Description {
    const char* maker;
    const char* model;
    bool stable_name;      // a link in the folder of stable names leads to the device
    const char* expected;  // "<device>" and "<stable>" stand for the paths
};

// Rows have no names of their own, so a failure shows the inputs: the first row prints as "FTDI"
// "FT232R USB UART" with link.
void PrintTo(const Description& c, std::ostream* os) {
    *os << '"' << c.maker << "\" \"" << c.model << '"' << (c.stable_name ? " with link" : "");
}

class PortDescription : public ::testing::TestWithParam<Description> {};

TEST_P(PortDescription, NamesMakerModelAndStableName) {
    const Description& c = GetParam();
    pty::PseudoTerminal pty;
    const QString device = QString::fromStdString(pty.slavePath());
    // Passed below as the folder of stable names, so the result does not depend on which adapters
    // this machine has.
    QTemporaryDir by_id;
    ASSERT_TRUE(by_id.isValid());
    const QString stable = by_id.filePath("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    // An unrelated link is not taken for this device.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), by_id.filePath("usb-other-if00")));
    if (c.stable_name) {
        // QFile::link takes the target first: the link is made at `stable` and points to the
        // device.
        ASSERT_TRUE(QFile::link(device, stable));
    }

    // Both paths are new on each run, so the table holds placeholders. In the first row "<stable>"
    // turns into the link's full path on the second line of the text.
    QString expected = QString::fromLatin1(c.expected);
    expected.replace("<device>", device).replace("<stable>", stable);
    EXPECT_EQ(platform::describeSerialPort(device, QString::fromLatin1(c.maker),
                                           QString::fromLatin1(c.model), by_id.path()),
              expected);
}

// The Prolific row has a model that already starts with the maker: the name appears once, and the
// double space shrinks to one. An empty maker or model leaves no stray space, and the device path
// appears only when maker, model and link are all lacking.
INSTANTIATE_TEST_SUITE_P(
    Table, PortDescription,
    ::testing::Values(Description{"FTDI", "FT232R USB UART", true,
                                  "FTDI FT232R USB UART\n<stable>"},
                      Description{"FTDI", "FT232R USB UART", false, "FTDI FT232R USB UART"},
                      Description{"Prolific", "Prolific  USB-Serial Controller", false,
                                  "Prolific USB-Serial Controller"},
                      Description{"", "CP2102 USB to UART Bridge Controller", false,
                                  "CP2102 USB to UART Bridge Controller"},
                      Description{"Silicon Labs", "", false, "Silicon Labs"},
                      Description{"", "", true, "<stable>"},
                      Description{"", "", false, "<device>"}));

// The expected names come from Qt's own enumeration, so the test runs on any machine; with no
// ports both lists are empty and equal.
TEST(PortList, HoldsTheSystemsPortsInItsOrder) {
    QStringList expected;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        expected << info.portName();
    }
    QStringList listed;
    for (const platform::SerialPortEntry& entry : platform::listSerialPorts()) {
        listed << entry.name;
        EXPECT_FALSE(entry.description.isEmpty()) << entry.name.toStdString();
    }
    // QStringList compares element by element, so a port left out, listed twice or moved fails
    // here.
    EXPECT_EQ(listed, expected);
}

}  // namespace
