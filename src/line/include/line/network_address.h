// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace platform {

class Line;

// Where a network line goes, read from a port name such as rfc2217://radio.lan:2000,
// tcp://192.0.2.7:3001, rfc2217://[2001:db8::7]:2000, rigctld://127.0.0.1 or flrig://shack:12345.
struct NetworkAddress {
    // A serial server (raw or with port control), or a program that holds the radio.
    enum class Kind { Raw, Rfc2217, Rigctld, Flrig };
    Kind kind = Kind::Raw;
    // A name (an international one in its ASCII form, xn--...) or a numeric address, without the
    // brackets of an IPv6 one.
    QString host;
    quint16 port = 0;
};

// The ports rigctld and flrig serve on when they are not told otherwise.
inline constexpr quint16 kRigctldDefaultPort = 4532;
inline constexpr quint16 kFlrigDefaultPort = 12345;

// A program that holds the radio and serves it on the network, which the port box offers where
// it listens on this machine at its scheme's default port.
struct RadioProgram {
    const char* program = nullptr;     // its program's name, without a path or .exe: "rigctld"
    const char* label = nullptr;       // how the operator knows it: "rigctld (Hamlib)"
    const char* local_name = nullptr;  // the line's name for it on this machine
};

// Makes the line, closed, that goes to `address`. Each kind of network line has its maker in
// its own file.
using NetworkLineMaker = std::unique_ptr<Line> (*)(const NetworkAddress& address);
std::unique_ptr<Line> makeNetworkLine(const NetworkAddress& address);  // network_line.cpp
std::unique_ptr<Line> makeRigctldLine(const NetworkAddress& address);  // rigctld_line.cpp
std::unique_ptr<Line> makeFlrigLine(const NetworkAddress& address);    // flrig_line.cpp

// One kind of network name: what it starts with, the kind of address it gives, the port it
// goes to when the name leaves the port out (0: the name must give it), how to write it (the
// answer to a name of the scheme that cannot be read: a text of context "Line", %1 the scheme)
// and the line it makes.
struct NetworkScheme {
    QLatin1String prefix;
    NetworkAddress::Kind kind;
    quint16 default_port;
    const char* form;
    NetworkLineMaker make;
    RadioProgram holder;  // for a program that holds the radio; empty for a serial server

    constexpr bool holdsRadio() const { return holder.program != nullptr; }
    // The scheme as the operator writes it, without "://": "rigctld".
    QString name() const { return QString(prefix).chopped(3); }
};

// Every network name there is, one row each. The name parsing, the line factory and the
// programs looked for on this machine all read this one table: a new scheme is a row here and
// the file of its line.
inline constexpr std::array<NetworkScheme, 4> kNetworkSchemes{{
    {QLatin1String("rfc2217://"),
     NetworkAddress::Kind::Rfc2217,
     0,
     QT_TRANSLATE_NOOP("Line", "give the server as %1://HOST:PORT"),
     &makeNetworkLine,
     {}},
    {QLatin1String("tcp://"),
     NetworkAddress::Kind::Raw,
     0,
     QT_TRANSLATE_NOOP("Line", "give the server as %1://HOST:PORT"),
     &makeNetworkLine,
     {}},
    {QLatin1String("rigctld://"),
     NetworkAddress::Kind::Rigctld,
     kRigctldDefaultPort,
     QT_TRANSLATE_NOOP("Line", "give rigctld as %1://HOST[:PORT]"),
     &makeRigctldLine,
     {"rigctld", "rigctld (Hamlib)", "rigctld://127.0.0.1"}},
    {QLatin1String("flrig://"),
     NetworkAddress::Kind::Flrig,
     kFlrigDefaultPort,
     QT_TRANSLATE_NOOP("Line", "give flrig as %1://HOST[:PORT]"),
     &makeFlrigLine,
     {"flrig", "flrig", "flrig://127.0.0.1"}},
}};

// Whether `name` names a network line (it starts with rfc2217://, tcp://, rigctld:// or
// flrig://, in any case, after any spaces); every other name is a local port.
bool isNetworkName(const QString& name);

// The row of the scheme `name` starts with; none for a local port.
const NetworkScheme* networkScheme(const QString& name);

// The kind of network line `name` starts with; none for a local port.
std::optional<NetworkAddress::Kind> networkKind(const QString& name);

// The address a network name gives; none when it is not of the form SCHEME://HOST:PORT with a
// port from 1 to 65535. Spaces before and after it are dropped; HOST may be an international
// name (IDNA). rigctld:// and flrig:// may leave the port out: their programs' own default ports
// then.
std::optional<NetworkAddress> parseNetworkName(const QString& name);

}  // namespace platform
