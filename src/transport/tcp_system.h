// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <cstdint>
#include <system_error>

#include "transport/tcp_connection.h"

// What only a system's own TCP can tell or do, beside what Asio does the same everywhere: one
// file per system (tcp_system_linux.cpp, tcp_system_windows.cpp).
namespace platform::tcp_system {

// Readies a socket just opened: not inherited by programs the panel starts.
void prepare(asio::ip::tcp::socket& socket);

// Lets the system keep sent bytes unacknowledged for at most `limit` before it gives the
// connection up, so that a network that went quiet shows as a failed write within seconds, not
// a quarter of an hour.
void limitUnacknowledged(asio::ip::tcp::socket& socket, std::chrono::milliseconds limit);

// Acknowledges what comes at once rather than after the system's delay, where the system can.
void acknowledgeAtOnce(asio::ip::tcp::socket& socket);

// Whether the far end has acknowledged every byte written to `socket` (`sent` bytes in all since
// it connected) at this moment, or the connection broke; it does not wait. Bytes still queued for
// sending count as not acknowledged.
Delivery lookAcknowledged(asio::ip::tcp::socket& socket, std::uint64_t sent);

// The system's words for an error of its own (an error number), as it words them.
QString systemWords(const std::error_code& error);

}  // namespace platform::tcp_system
