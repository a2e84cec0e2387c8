// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace e2e {

// Why `path` (a program of Debian's package `package`) cannot be run here, or "" when it can.
inline std::string missingProgram(const std::string& path, const std::string& package) {
    if (!path.empty() && ::access(path.c_str(), X_OK) == 0) return {};
    return package + " is not installed (bash scripts/deps.sh test installs it)";
}

// Whether the run asks for every program the tests use (scripts/test.sh and CI set
// TESSALY_REQUIRE_PEERS=1); a package build does not, and skips what it lacks.
inline bool peersRequired() {
    const char* value = std::getenv("TESSALY_REQUIRE_PEERS");
    return value != nullptr && std::string(value) == "1";
}

}  // namespace e2e

// At the top of a test or its fixture's SetUp: without the program the test is skipped with the
// reason, or fails where every peer is required.
#define E2E_NEED_PROGRAM(path, package)                                        \
    do {                                                                       \
        const std::string missing_ = ::e2e::missingProgram((path), (package)); \
        if (!missing_.empty()) {                                               \
            if (::e2e::peersRequired()) FAIL() << missing_;                    \
            GTEST_SKIP() << missing_;                                          \
        }                                                                      \
    } while (false)
