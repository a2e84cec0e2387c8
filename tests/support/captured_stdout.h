// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace testsupport {

// What `calls` print on standard output. Expectations go after it, not inside, so that a failure
// message is never taken for the output under test.
template <typename Calls>
std::string printedBy(Calls&& calls) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    try {
        calls();
    } catch (...) {
        std::fflush(stdout);
        testing::internal::GetCapturedStdout();
        throw;
    }
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

}  // namespace testsupport
