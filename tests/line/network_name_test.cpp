// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The names of network lines, every kind: which names are network lines at all, what each one
// gives, and the names that give nothing; the line the factory makes for each.
#include <gtest/gtest.h>

#include <typeinfo>

#include "line/flrig_line.h"
#include "line/line_factory.h"
#include "line/network_address.h"
#include "line/network_line.h"
#include "line/rigctld_line.h"
#include "line/serial_line.h"

namespace platform {
namespace {

using Kind = NetworkAddress::Kind;

TEST(NetworkName, GivesKindHostAndPort) {
    const struct {
        const char* name;
        Kind kind;
        const char* host;
        quint16 port;
    } cases[] = {
        {"rfc2217://radio.lan:2000", Kind::Rfc2217, "radio.lan", 2000},
        {"tcp://192.0.2.7:3001", Kind::Raw, "192.0.2.7", 3001},
        {"RFC2217://[2001:db8::7]:2000", Kind::Rfc2217, "2001:db8::7", 2000},
        {"tcp://[fe80::1%eth0]:1", Kind::Raw, "fe80::1%eth0", 1},
        // The programs that hold the radio: their default ports when none is given.
        {"rigctld://127.0.0.1", Kind::Rigctld, "127.0.0.1", 4532},
        {"rigctld://shack-pc:4533", Kind::Rigctld, "shack-pc", 4533},
        {"rigctld://[::1]", Kind::Rigctld, "::1", 4532},
        {"rigctld://[::1]:65535", Kind::Rigctld, "::1", 65535},
        {"Rigctld://localhost", Kind::Rigctld, "localhost", 4532},
        {"flrig://127.0.0.1", Kind::Flrig, "127.0.0.1", 12345},
        {"flrig://shack.example:7362", Kind::Flrig, "shack.example", 7362},
        {"FLRIG://[2001:db8::1]", Kind::Flrig, "2001:db8::1", 12345},
        // Spaces around a name are the box's, not the name's.
        {"  rfc2217://radio.lan:2000 ", Kind::Rfc2217, "radio.lan", 2000},
        {"\ttcp://[::1]:3001\t", Kind::Raw, "::1", 3001},
        {" rigctld://127.0.0.1", Kind::Rigctld, "127.0.0.1", 4532},
        // International host names, looked up in their ASCII form.
        {"rigctld://bücher.example", Kind::Rigctld, "xn--bcher-kva.example", 4532},
        {"rfc2217://funk.bücher.example:2000", Kind::Rfc2217, "funk.xn--bcher-kva.example", 2000},
        {"flrig://ÅLAND.example:7362", Kind::Flrig, "xn--land-poa.example", 7362},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(isNetworkName(QString::fromUtf8(c.name)));
        const auto address = parseNetworkName(QString::fromUtf8(c.name));
        ASSERT_TRUE(address);
        EXPECT_EQ(address->kind, c.kind);
        EXPECT_EQ(address->host, QString::fromLatin1(c.host));
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(networkKind(QString::fromUtf8(c.name)), c.kind);
    }
}

TEST(NetworkName, RefusesNamesThatGiveNoAddress) {
    const char* const names[] = {
        // A serial server's port is never guessed.
        "rfc2217://radio.lan",
        "tcp://[::1]",
        "tcp://192.0.2.7:",
        // Ports out of range or not numbers.
        "rigctld://127.0.0.1:0",
        "rigctld://127.0.0.1:65536",
        "flrig://host:123456",
        "flrig://host:12a",
        "rigctld://host:-1",
        "rigctld://host: 4532",
        // No host; a bare IPv6 address; brackets not closed or followed by junk.
        "rigctld://",
        "flrig://:12345",
        "rigctld://::1",
        "rigctld://[::1",
        "flrig://[::1]x",
        "rigctld://[]:4532",
        // Characters no host name has.
        "rigctld://ra dio",
        "flrig://host/path",
        "rigctld://user@host",
        "flrig://bücher.example/path",
        "rigctld://bü cher.example",
        // Spaces count only around the name.
        "rigctld:// 127.0.0.1",
        "rfc2217://radio.lan :2000",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isNetworkName(QString::fromUtf8(name)));
        EXPECT_FALSE(parseNetworkName(QString::fromUtf8(name)));
    }
}

TEST(NetworkName, LocalPortsAreNotNetworkNames) {
    for (const char* name : {"/dev/ttyUSB0", "ttyS0", "COM3", "rigctld:/127.0.0.1",
                             "flrig:", "http://127.0.0.1:12345", " /dev/ttyUSB0"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isNetworkName(QString::fromLatin1(name)));
        EXPECT_FALSE(networkKind(QString::fromLatin1(name)));
        EXPECT_FALSE(parseNetworkName(QString::fromLatin1(name)));
    }
}

// The schemes' rows name the line each makes; a name that cannot be read makes none and says how
// to write it, in the scheme's own lower case whatever case it was typed in.
TEST(LineFactory, MakesEachNamesLineOrSaysHowToWriteIt) {
    const struct {
        const char* name;
        const std::type_info* line;  // none: no line, `failure` instead
        const char* failure;
    } cases[] = {
        {"/dev/ttyUSB0", &typeid(SerialLine), ""},
        {"COM3", &typeid(SerialLine), ""},
        {"rfc2217://radio.lan:2000", &typeid(NetworkLine), ""},
        {"tcp://[::1]:3001", &typeid(NetworkLine), ""},
        {" rigctld://127.0.0.1", &typeid(RigctldLine), ""},
        {"FLRIG://shack:7362", &typeid(FlrigLine), ""},
        {"RFC2217://::1:2000", nullptr, "give the server as rfc2217://HOST:PORT"},
        {"tcp://127.0.0.1", nullptr, "give the server as tcp://HOST:PORT"},
        {"Rigctld://127.0.0.1:0", nullptr, "give rigctld as rigctld://HOST[:PORT]"},
        {"flrig://:12345", nullptr, "give flrig as flrig://HOST[:PORT]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MadeLine made = makeLine(QString::fromLatin1(c.name));
        if (c.line) {
            ASSERT_TRUE(made.line);
            const Line& line = *made.line;
            EXPECT_EQ(typeid(line), *c.line);
            EXPECT_FALSE(made.line->isOpen());
        } else {
            EXPECT_FALSE(made.line);
            EXPECT_EQ(made.failure.error, LineError::OpenFailed);
            EXPECT_EQ(made.failure.detail.toStdString(), c.failure);
        }
    }
}

}  // namespace
}  // namespace platform
