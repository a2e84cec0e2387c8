// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdlib>
#include <ostream>
#include <string>

// Texts in a failure's message as text, not as a list of 16-bit units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The COM port scripts/windows.sh maps to the virtual radio's pseudo-terminal, and the rate the
// radio listens at there; empty and 0 where the tests run without one.
inline std::string testComPort() {
    const char* port = std::getenv("TESSALY_TEST_COM");
    return port ? port : "";
}

// A COM port whose open the system refuses with access denied, as Windows refuses a port another
// program has open (under wine, which lets two programs have one, scripts/windows.sh makes the
// port's device one that may not be opened); empty where not given.
inline std::string refusedComPort() {
    const char* port = std::getenv("TESSALY_TEST_REFUSED_COM");
    return port ? port : "";
}

// Whether the system keeps a second holder out of a COM port: Windows does; wine does not.
bool systemKeepsOneHolder(const std::string& port);

inline int testBaudRate() {
    const char* baud = std::getenv("TESSALY_TEST_BAUD");
    return baud ? std::atoi(baud) : 0;
}

#define REQUIRE_TEST_COM_PORT()                                                            \
    do {                                                                                   \
        if (testComPort().empty()) GTEST_SKIP() << "no COM port given (TESSALY_TEST_COM)"; \
    } while (false)

#define REQUIRE_REFUSED_COM_PORT()                                                  \
    do {                                                                            \
        if (refusedComPort().empty())                                               \
            GTEST_SKIP() << "no refused COM port given (TESSALY_TEST_REFUSED_COM)"; \
    } while (false)
