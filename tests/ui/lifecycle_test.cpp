// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's life: the menus' commands, the About box, Exit and the close button ending the
// event loop, the release that frees the radio's line, and a machine without serial ports.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>

#include "ui/about_credits.h"
#include "window_fixture.h"

namespace {

using namespace std::chrono_literals;
using testsupport::WindowTest;
using Lifecycle = WindowTest;

const QString kOpened = QStringLiteral("Port is openned");

class MenuTest : public WindowTest {
protected:
    QMenuBar* bar() { return control<QMenuBar>("menuStrip1"); }
    QMenu* fileMenu() { return control<QMenu>("fileToolStripMenuItem"); }

    // As a hand on the mouse does: the pointer goes to the place first, then the button is
    // clicked there. The move goes through the window system (QCursor::setPos), so that Qt knows
    // where the pointer is: since Qt 6.8 a menu takes a click only from a pointer that has moved
    // since the menu opened (a press that opened it, released in place, chooses nothing).
    static void pointAndClick(QWidget* widget, QPoint at) {
        QTest::mouseMove(widget, at);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    void clickBar(QAction* item) { pointAndClick(bar(), bar()->actionGeometry(item).center()); }
    void chooseFileExit() {
        clickBar(fileMenu()->menuAction());
        QAction* exit = control<QAction>("exitToolStripMenuItem");
        pointAndClick(fileMenu(), fileMenu()->actionGeometry(exit).center());
    }

    // Runs the application's event loop, as main does, with `start` as its first event; gives up
    // after five seconds. Returns the loop's exit status (-1 when it had to give up).
    int runLoop(const std::function<void()>& start) {
        QTimer give_up;
        give_up.setSingleShot(true);
        QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        give_up.start(5000);
        QTimer::singleShot(0, form.get(), start);
        return QApplication::exec();
    }

    // The line is open and held by the window, ready for a way out to be tried.
    void openAndHold() {
        openPty();
        ASSERT_EQ(status(), kOpened);
        ASSERT_FALSE(pty->peerHungUp(50ms)) << "the window holds the line";
    }

    // After the window went: the line is free and nothing was written on the way.
    void expectReleasedQuietly() {
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(pty->peerHungUp()) << "the port was closed";
        EXPECT_EQ(status(), kOpened) << "the status box is not updated on the way out";
        EXPECT_EQ(indicator(), 100);
    }
};

// What the About box showed while it was open.
struct SeenBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::StandardButtons buttons;
    int button_count = 0;
    bool drop_down_open = true;
};

// Answers the next message box with OK once it is up, noting what it showed; closes it by force
// after five seconds so that a test cannot hang on it.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                if (++ticks_ > 500) QApplication::closeAllWindows();
                return;
            }
            poll_.stop();
            seen.shown = true;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.format = box->textFormat();
            seen.buttons = box->standardButtons();
            seen.button_count = int(box->buttons().size());
            seen.drop_down_open = QApplication::activePopupWidget() != nullptr;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        poll_.start(10);
    }
    SeenBox seen;

private:
    QTimer poll_;
    int ticks_ = 0;
};

TEST_F(MenuTest, AboutShowsItsNineLinesAtOnceAndChangesNothing) {
    openPty();
    ASSERT_EQ(status(), kOpened);
    control<QPlainTextEdit>("textBox1")->setPlainText("typed by the operator");
    typeFrequency("7050");

    BoxAnswerer answer;
    clickBar(control<QAction>("aboutToolStripMenuItem"));
    const SeenBox& seen = answer.seen;
    ASSERT_TRUE(seen.shown) << "a click on About itself opens the box";
    EXPECT_FALSE(seen.drop_down_open) << "About has no drop-down";
    EXPECT_EQ(seen.caption, "About");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.button_count, 1);
    EXPECT_EQ(seen.format, Qt::PlainText) << "credits are never read as markup";

    const QStringList lines = seen.text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines, QStringList({
                         "Program for controlling FT857 and FT817 via CAT interface",
                         "",
                         "Orbeck - Tessaly",
                         "version 1.3 beta",
                         "",
                         QStringLiteral("by %1, %2")
                             .arg(QString::fromUtf8(Project4::about_credits::kAuthor),
                                  QString::fromUtf8(Project4::about_credits::kCallsign)),
                         "",
                         "Comments on:",
                         QString::fromUtf8(Project4::about_credits::kContact),
                     }));
    EXPECT_FALSE(seen.text.contains(QLatin1Char('\r')));
    EXPECT_FALSE(seen.text.endsWith(QLatin1Char('\n')));

    // Everything as before: the status, the typed text, the open port and its indicator.
    EXPECT_EQ(status(), "typed by the operator");
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "7050");
    EXPECT_EQ(indicator(), 100);
    EXPECT_TRUE(pty->drain().empty()) << "About sends nothing";
    press("btnRigModeUsb");
    EXPECT_EQ(pty->read(5).size(), 5u) << "the port stayed open";
}

TEST_F(MenuTest, FileDropsDownToOpenChannelsAndExit) {
    clickBar(fileMenu()->menuAction());
    QTRY_VERIFY_WITH_TIMEOUT(fileMenu()->isVisible(), 2000);
    EXPECT_EQ(fileMenu()->actions().size(), 2);
    EXPECT_EQ(fileMenu()->actions().value(0)->text(), "Open channels…");
    EXPECT_EQ(fileMenu()->actions().value(1)->text(), "Exit");
    QTest::keyClick(fileMenu(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MenuTest, ExitEndsTheLoopAndFreesTheLine) {
    openAndHold();
    EXPECT_EQ(runLoop([this] { chooseFileExit(); }), 0);
    expectReleasedQuietly();
}

TEST_F(MenuTest, CloseButtonEndsTheLoopTheSameWay) {
    openAndHold();
    // What the desktop does when its close button is pressed.
    EXPECT_EQ(runLoop([this] { form->windowHandle()->close(); }), 0);
    expectReleasedQuietly();
}

TEST_F(MenuTest, ReleasingTwiceIsHarmless) {
    openAndHold();
    form->Dispose();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(pty->peerHungUp());
    form->Dispose();
    EXPECT_EQ(status(), kOpened);
    form.reset();  // the window's own end releases once more
    EXPECT_TRUE(pty->peerHungUp());
}

TEST(NoSerialPorts, PortBoxListIsEmptyAndTheWindowStillBuilds) {
    QProcess probe;
    probe.start(QStringLiteral(PORT_LIST_PROBE_PATH), {});
    ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not finish";
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(probe.readAllStandardError());
    if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 77) {
        GTEST_SKIP() << "serial ports cannot be hidden here: " << err.toStdString();
    }
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit) << err.toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out, "entries 0\n");
}

}  // namespace
