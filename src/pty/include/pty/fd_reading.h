// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace pty {

// Reads up to `count` bytes from a non-blocking descriptor, fewer if `timeout` passes first or
// the other end hangs up.
std::vector<std::uint8_t> readFor(int fd, std::size_t count, std::chrono::milliseconds timeout);

// Everything that arrives until `quiet` passes without a byte; for checking that nothing does.
std::vector<std::uint8_t> drainFor(int fd, std::chrono::milliseconds quiet);

}  // namespace pty
