// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace e2e {

// A port nobody listens on now on 127.0.0.1: bound to 0 and let go again.
int freeLoopbackPort();

// A connection to 127.0.0.1:`port`; -1 when none could be made.
int connectLoopback(int port);

// Whether something accepts connections on 127.0.0.1:`port` now.
bool acceptsConnections(int port);

// Whether something listens on 127.0.0.1:`port`, read from the kernel's table of sockets rather
// than by connecting: a connection would make ser2net open its line, and rigctld 4.5.4 may drop
// the next client when one connects and at once hangs up ("fdopen(...) in: Bad file descriptor"
// in its trace: the two share a descriptor number as one ends).
bool listensOn(int port);

}  // namespace e2e
