// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/network_address.h"

#include <QUrl>
#include <algorithm>

namespace platform {
namespace {

// Recognises network names and splits them into scheme, host and port. networkScheme matches the
// start of the name against the scheme table and the other functions build on it; parseNetworkName
// then takes the rest apart and returns nothing at the first part that does not fit. A name can
// therefore have a scheme and still not parse.
bool isHostNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'.' || c == u'-' || c == u'_';
}

// For hosts in brackets: colons for IPv6, and the percent sign before a zone, as in fe80::1%eth0.
// Only the characters are checked, not the address's shape.
bool isAddressChar(QChar c) { return isHostNameChar(c) || c == u':' || c == u'%'; }

}  // namespace

const NetworkScheme* networkScheme(const QString& name) {
    // Spaces before and after a network name are the box's, not the name's.
    const QString trimmed = name.trimmed();
    // The first match in table order wins. The loop variable is a reference because its address is
    // returned: a copy would be gone by then.
    for (const NetworkScheme& scheme : kNetworkSchemes) {
        if (trimmed.startsWith(scheme.prefix, Qt::CaseInsensitive)) return &scheme;
    }
    return nullptr;
}

bool isNetworkName(const QString& name) { return networkScheme(name) != nullptr; }

std::optional<NetworkAddress::Kind> networkKind(const QString& name) {
    const NetworkScheme* scheme = networkScheme(name);
    if (!scheme) return std::nullopt;
    return scheme->kind;
}

std::optional<NetworkAddress> parseNetworkName(const QString& name) {
    const NetworkScheme* scheme = networkScheme(name);
    if (!scheme) return std::nullopt;
    NetworkAddress address;
    address.kind = scheme->kind;
    // Trimmed again, since the prefix was matched on the trimmed name; leading spaces would shift
    // the cut.
    const QString rest = name.trimmed().mid(scheme->prefix.size());

    QString port_text;
    bool has_port = true;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) return std::nullopt;
        address.host = rest.mid(1, close - 1);
        const QString after = rest.mid(close + 1);
        if (after.isEmpty()) {
            has_port = false;
        } else if (after.startsWith(QLatin1Char(':'))) {
            port_text = after.mid(1);
        } else {
            return std::nullopt;
        }
        if (!std::all_of(address.host.begin(), address.host.end(), isAddressChar)) {
            return std::nullopt;
        }
    } else {
        // The last colon splits host from port, so a bare "::1" gives host ":" and port "1", and
        // the colon left in the host gets it refused below.
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        has_port = colon >= 0;
        address.host = has_port ? rest.left(colon) : rest;
        if (has_port) port_text = rest.mid(colon + 1);
        // An international name is looked up in its ASCII form (IDNA); none for a name that
        // has none.
        if (!std::all_of(address.host.begin(), address.host.end(),
                         [](QChar c) { return c.unicode() < 0x80; })) {
            address.host = QString::fromLatin1(QUrl::toAce(address.host));
        }
        // An IPv6 address goes in brackets; bare, its colons cannot be told from the port's.
        if (!std::all_of(address.host.begin(), address.host.end(), isHostNameChar)) {
            return std::nullopt;
        }
    }
    // An empty host passes the character checks above, as all_of holds for an empty range, so it
    // is refused here.
    if (address.host.isEmpty()) return std::nullopt;
    if (!has_port) {
        if (scheme->default_port == 0) return std::nullopt;
        address.port = scheme->default_port;
        return address;
    }
    // A colon with nothing after it is refused even where the scheme has a default port. Five
    // digits at most keep the sum below within 99999, so it cannot overflow before the range
    // check.
    if (port_text.isEmpty() || port_text.size() > 5) return std::nullopt;
    int port = 0;
    for (const QChar c : port_text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    address.port = static_cast<quint16>(port);
    return address;
}

}  // namespace platform
