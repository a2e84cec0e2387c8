// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// What the link's system-neutral part (client.cpp) shares with its socket calls, one file per
// system (client_posix.cpp, client_windows.cpp).
namespace client_state {

// The server SetServer gave, for the next Start; null where not given.
extern const char* szServerName;
extern const char* TcpPort;

// The largest receive, and the one place a received piece becomes rxMsg.
inline constexpr std::size_t kRecvMax = 512;
void keepReceived(const char* buffer, std::size_t received);

}  // namespace client_state
