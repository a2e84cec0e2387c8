// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "pty/pseudo_terminal.h"
#include "window_only_fixture.h"

namespace testsupport {

// The real window, shown offscreen, with a pseudo-terminal as the radio's line.
class WindowTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        pty = std::make_unique<pty::PseudoTerminal>();
    }
    // The line outlives the window, so the window's release closes a live port.
    ~WindowTest() override { form.reset(); }

    QString ptyPath() const { return QString::fromStdString(pty->slavePath()); }

    void openPty(const QString& baud = QStringLiteral("4800")) {
        typePort(ptyPath());
        typeBaud(baud);
        press("btnOpenComPort");
    }

    std::unique_ptr<pty::PseudoTerminal> pty;
};

}  // namespace testsupport
