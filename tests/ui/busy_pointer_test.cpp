// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The busy pointer: while Open or a press holds the window longer than a moment (a server that
// never answers holds Open its 3 s), the pointer shows the window is busy, and it goes when the
// handler returns. The test looks at the pointer in the middle of the wait, from inside it.
#include <QCursor>
#include <QGuiApplication>
#include <optional>

#include "loopback_peer.h"
#include "posix/deadline.h"
#include "scripted_server.h"
#include "typed_name.h"
#include "window_fixture.h"

namespace {

using namespace std::chrono_literals;

class BusyPointer : public testsupport::WindowTest {
protected:
    // The pointer's shape `after` into pressing `button`, looked at from within the press.
    std::optional<Qt::CursorShape> shapeDuring(const char* button,
                                               std::chrono::milliseconds after) {
        std::optional<Qt::CursorShape> shape;
        const posix::LongWaitNotice look(posix::Clock::now() + after, [&shape] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shape = cursor ? cursor->shape() : Qt::ArrowCursor;
        });
        press(button);
        return shape;
    }
};

TEST_F(BusyPointer, ShowsWhileOpenWaitsForAServerAndGoesAfter) {
    // Connects, but never answers the port control offer.
    const testsupport::LoopbackPeer server("127.0.0.1", testsupport::silent);
    typePort(QString::fromStdString("rfc2217://127.0.0.1:" + server.port()));
    EXPECT_EQ(shapeDuring("btnOpenComPort", 1000ms), Qt::WaitCursor);
    EXPECT_EQ(status().toStdString(),
              "Can't open " + testsupport::typedName("rfc2217://127.0.0.1:" + server.port()) +
                  ": no answer within 3 s");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BusyPointer, IsNotLeftBehindByQuickHandlers) {
    openPty();
    EXPECT_EQ(status(), "Port is openned");
    press("btnRigModeUsb");
    press("btnCloseComPort");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(pty->read(5), (std::vector<std::uint8_t>{0x01, 0x00, 0x00, 0x00, 0x07}));
}

}  // namespace
