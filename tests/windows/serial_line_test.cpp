// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The serial line on Windows, as the operator meets it: ports that are not there, a port another
// program holds (Windows lets one program at a time have it), the line settings refused, a write
// without an open line; and the port list.
#include "line/serial_line.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <QString>
#include <cstdlib>

#include "com_port.h"
#include "host/serial_port_list.h"

namespace {

using platform::LineError;
using platform::SerialLine;

TEST(WindowsSerialLine, MissingPortsAreNoSuchPort) {
    for (const char* name : {"COM199", "\\\\.\\COM250", "com198", "NOSUCHPORT"}) {
        SerialLine line;
        const platform::LineResult result = line.open(QString::fromLatin1(name), 4800);
        EXPECT_EQ(result.error, LineError::NotFound) << name << ": " << result.detail.toStdString();
        EXPECT_EQ(result.detail, QStringLiteral("no such port")) << name;
        EXPECT_FALSE(line.isOpen()) << name;
    }
}

TEST(WindowsSerialLine, AWriteWithoutAnOpenLineIsNotOpen) {
    SerialLine line;
    const std::uint8_t frame[5] = {0, 0, 0, 0, 0x88};
    EXPECT_EQ(line.write(frame, sizeof frame).error, LineError::NotOpen);
}

TEST(WindowsSerialLine, OpensAtTheRadiosRateAndGivesThePortBack) {
    REQUIRE_TEST_COM_PORT();
    const QString port = QString::fromStdString(testComPort());
    SerialLine line;
    const platform::LineResult opened = line.open(port, testBaudRate());
    ASSERT_TRUE(opened.ok()) << opened.detail.toStdString();
    EXPECT_TRUE(line.isOpen());
    EXPECT_EQ(line.name(), port);
    EXPECT_EQ(line.baudRate(), testBaudRate());
    // Opening an open line is refused and leaves it as it was.
    EXPECT_EQ(line.open(port, testBaudRate()).error, LineError::OpenFailed);
    EXPECT_TRUE(line.isOpen());
    line.close();
    EXPECT_FALSE(line.isOpen());
    // Closed, the port is free for the next open, by this line or another.
    SerialLine again;
    EXPECT_TRUE(again.open(port, testBaudRate()).ok());
}

TEST(WindowsSerialLine, APortAnotherHolderHasOpenIsRefused) {
    REQUIRE_TEST_COM_PORT();
    if (!systemKeepsOneHolder(testComPort())) {
        GTEST_SKIP() << "this system lets two programs have a COM port (wine); Windows does not";
    }
    const QString port = QString::fromStdString(testComPort());
    // The two holders the panel meets: another line (a second panel) and a program that opened
    // the port the usual Windows way, reading and writing, without sharing.
    {
        SerialLine first;
        ASSERT_TRUE(first.open(port, testBaudRate()).ok());
        SerialLine second;
        const platform::LineResult result = second.open(port, testBaudRate());
        EXPECT_EQ(result.error, LineError::AccessRefused) << result.detail.toStdString();
        EXPECT_FALSE(second.isOpen());
    }
    const std::wstring device = L"\\\\.\\" + port.toStdWString();
    HANDLE other = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE) << GetLastError();
    SerialLine line;
    EXPECT_EQ(line.open(port, testBaudRate()).error, LineError::AccessRefused);
    CloseHandle(other);
    EXPECT_TRUE(line.open(port, testBaudRate()).ok());
}

TEST(WindowsSerialLine, APortTheSystemRefusesIsAccessRefused) {
    REQUIRE_REFUSED_COM_PORT();
    SerialLine line;
    const platform::LineResult result = line.open(QString::fromStdString(refusedComPort()), 4800);
    EXPECT_EQ(result.error, LineError::AccessRefused) << result.detail.toStdString();
    EXPECT_EQ(result.detail, QStringLiteral("port is busy or access is denied"));
    EXPECT_FALSE(line.isOpen());
}

TEST(WindowsSerialLine, RatesTheLineCannotTakeAreRefused) {
    REQUIRE_TEST_COM_PORT();
    for (const std::int32_t rate : {0, -9600}) {
        SerialLine line;
        const platform::LineResult result = line.open(QString::fromStdString(testComPort()), rate);
        EXPECT_EQ(result.error, LineError::SettingsRefused) << rate;
        EXPECT_FALSE(line.isOpen()) << rate;
    }
}

// A line whose far end takes nothing (a radio switched off with its flow held, a stuck adapter):
// writes fill the driver's queue, and then one times out, drops the whole queue and says so.
TEST(WindowsSerialLine, AStalledLineTimesOutAndDropsTheQueue) {
    const char* stalled = std::getenv("TESSALY_TEST_STALLED_COM");
    if (stalled == nullptr) GTEST_SKIP() << "no stalled COM port given (TESSALY_TEST_STALLED_COM)";
    SerialLine line;
    ASSERT_TRUE(line.open(QString::fromLatin1(stalled), 4800).ok());
    const std::uint8_t frame[5] = {0x00, 0x00, 0x00, 0x00, 0x81};
    platform::LineResult result;
    int written = 0;
    for (; written < 1000000 && result.ok(); ++written) result = line.write(frame, sizeof frame);
    EXPECT_EQ(result.error, LineError::Timeout)
        << written << " frames: " << result.detail.toStdString();
    EXPECT_TRUE(result.dropped_queued);
    EXPECT_EQ(result.detail, QStringLiteral("write timed out"));
    EXPECT_TRUE(line.isOpen());
}

TEST(WindowsPortList, OffersTheMappedPortWithADescription) {
    REQUIRE_TEST_COM_PORT();
    const QList<platform::SerialPortEntry> ports = platform::listSerialPorts();
    bool found = false;
    for (const platform::SerialPortEntry& entry : ports) {
        EXPECT_FALSE(entry.description.isEmpty()) << entry.name.toStdString();
        found = found ||
                entry.name.compare(QString::fromStdString(testComPort()), Qt::CaseInsensitive) == 0;
    }
    EXPECT_TRUE(found) << testComPort() << " not among " << ports.size() << " ports";
}

}  // namespace

bool systemKeepsOneHolder(const std::string& port) {
    const std::wstring device = L"\\\\.\\" + QString::fromStdString(port).toStdWString();
    HANDLE first = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (first == INVALID_HANDLE_VALUE) return false;
    HANDLE second = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    const bool kept_out = second == INVALID_HANDLE_VALUE;
    if (!kept_out) CloseHandle(second);
    CloseHandle(first);
    return kept_out;
}
