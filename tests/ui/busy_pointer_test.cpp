// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The busy pointer: while Open or a press holds the window longer than a moment (a server that
// never answers holds Open its 3 s), the pointer shows the window is busy, and it goes when the
// handler returns. The test looks at the pointer in the middle of the wait, from inside it.
#include <QCursor>
#include <QGuiApplication>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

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

// A press through rigctld waits while another client has the radio on the other VFO, up to
// 300 ms: the window is busy meanwhile, as in any other wait of a press.
TEST_F(BusyPointer, ShowsWhileAPressWaitsForTheRadioToComeBackFromTheOtherVfo) {
    auto opened = std::make_shared<std::atomic<bool>>(false);
    const testsupport::LoopbackPeer rigctld("127.0.0.1", [opened](int& fd) {
        const std::string on_a = "get_vfo:\nVFO: VFOA\nRPRT 0\n";
        const std::string on_b = "get_vfo:\nVFO: VFOB\nRPRT 0\n";
        for (const std::string& answer :
             {std::string("dump_state:\n1\n1022\n0\nRPRT 0\n"),
              std::string("get_powerstat:\nPower Status: 1\nRPRT 0\n")}) {
            if (testsupport::readSome(fd).empty()) return;
            testsupport::writeAll(fd, answer);
        }
        // Which VFO: A while the panel opens, B for good after.
        for (std::string request; !(request = testsupport::readSome(fd)).empty();) {
            if (request.rfind("+v", 0) != 0) {
                testsupport::writeAll(
                    fd, "send_cmd_rx: \\0x01\\0x00\\0x00\\0x00\\0x07 1\nReply: \nRPRT 0\n");
            } else {
                testsupport::writeAll(fd, *opened ? on_b : on_a);
            }
        }
    });
    typePort(QString::fromStdString("rigctld://127.0.0.1:" + rigctld.port()));
    press("btnOpenComPort");
    ASSERT_EQ(status(), "Port is openned");
    *opened = true;
    EXPECT_EQ(shapeDuring("btnRigModeUsb", 200ms), Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    press("btnCloseComPort");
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
