// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace platform {

// Whether the far end of a TCP connection has taken what was written to it: the one question
// the network lines ask the system's TCP beyond sending. One file per system answers it
// (tcp_delivery_linux.cpp reads the kernel's count of unacknowledged bytes).
struct Delivery {
    bool acknowledged = false;  // the far end acknowledged every byte written so far
    bool timed_out = false;     // the deadline passed first
    int error = 0;              // errno when the connection broke meanwhile
};

// Waits until every byte written to the connected socket `fd` has been acknowledged by the far
// end, the connection breaks or `deadline` passes. Bytes still queued for sending count as not
// acknowledged.
Delivery waitAcknowledged(int fd, std::chrono::steady_clock::time_point deadline);

// Drops the connection at once with everything still queued in it (a reset instead of an orderly
// end), so that none of it goes out later; closes `fd`.
void abortConnection(int fd);

}  // namespace platform
