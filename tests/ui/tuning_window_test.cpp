// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning in the real window: the keys and the wheel over the frequency box, which digit each
// steps, what the box shows afterwards and what reaches the line.
#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "window_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::WindowTest;

// Where a case turns or presses: a key with the box focused, or the wheel over a character.
struct Action {
    Qt::Key key = Qt::Key_unknown;
    int wheel_over = -1;  // the character's index; past the text: over no digit
    int notches = 0;      // up is positive; a fraction of one as 120ths
};

Action key(Qt::Key k) { return {k, -1, 0}; }
Action wheel(int over, int notches) { return {Qt::Key_unknown, over, notches}; }

struct WindowStepCase {
    const char* name;
    const char* text;
    int cursor;
    bool hz;
    Action action;
    const char* after;
    int cursor_after;
};

void PrintTo(const WindowStepCase& c, std::ostream* os) { *os << c.name; }

class Tuning : public WindowTest, public ::testing::WithParamInterface<WindowStepCase> {
protected:
    QLineEdit* box() { return control<QLineEdit>("txtRigFreq"); }

    // A point over character `index` of the box, found by the box's own cursor positions: the
    // nearest cursor position turns from index to index + 1 at the character's middle.
    QPoint over(int index) {
        QLineEdit* edit = box();
        const int y = edit->height() / 2;
        for (int x = 0; x < edit->width(); ++x) {
            if (edit->cursorPositionAt(QPoint(x, y)) > index) return {x, y};
        }
        return {edit->width() - 2, y};
    }

    void turn(int index, int eighths) {
        const QPoint at = index < box()->text().size()
                              ? over(index)
                              : QPoint(box()->width() - 4, box()->height() / 2);
        QWheelEvent event(at, box()->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box(), &event);
    }

    void act(const Action& a) {
        if (a.key != Qt::Key_unknown) {
            QTest::keyClick(box(), a.key);
        } else {
            turn(a.wheel_over, a.notches * 120);
        }
    }
};

TEST_P(Tuning, TheBoxShowsTheNumberAfterTheStepAndTheClosedPortSendsNothing) {
    const WindowStepCase& c = GetParam();
    typeFrequency(QString::fromLatin1(c.text));
    chooseHz(c.hz);
    box()->setFocus();
    box()->setCursorPosition(c.cursor);
    act(c.action);
    EXPECT_EQ(box()->text().toStdString(), c.after);
    EXPECT_EQ(box()->cursorPosition(), c.cursor_after);
    EXPECT_EQ(status(), QString()) << "a step with the port closed says nothing";
    EXPECT_TRUE(pty->drain().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tuning,
    ::testing::Values(
        WindowStepCase{"UpCarries", "145729", 6, false, key(Qt::Key_Up), "145730", 6},
        WindowStepCase{"DownAtTheCursorsDigit", "145725", 3, false, key(Qt::Key_Down), "144725", 3},
        WindowStepCase{"PageUpIsOneMegahertzInKhz", "145725", 6, false, key(Qt::Key_PageUp),
                       "146725", 6},
        WindowStepCase{"PageDownIsOneMegahertzInHz", "145725000", 9, true, key(Qt::Key_PageDown),
                       "144725000", 9},
        WindowStepCase{"UpStopsAtTheTop", "999999", 6, false, key(Qt::Key_Up), "999999", 6},
        WindowStepCase{"TheWheelStepsTheDigitUnderThePointer", "145725", 6, false, wheel(2, 1),
                       "146725", 6},
        WindowStepCase{"TwoNotchesDownUnderTheFirstDigit", "145725", 6, false, wheel(0, -2), "0",
                       1},
        WindowStepCase{"OverNoDigitTheWheelStepsTheCursorsDigit", "145725", 4, false, wheel(20, 1),
                       "145825", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tuning, WithThePortOpenEachStepSendsWhatSetSends) {
    openPty();
    ASSERT_EQ(status(), "Port is openned");
    typeFrequency(QStringLiteral("145725"));
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(pty->read(5), (Bytes{0x14, 0x57, 0x26, 0x00, 0x01}));
    press("btnRigSetFreq");
    EXPECT_EQ(pty->read(5), (Bytes{0x14, 0x57, 0x26, 0x00, 0x01})) << "Set sends the same";
    chooseHz(true);
    typeFrequency(QStringLiteral("7050000"));
    QTest::keyClick(box(), Qt::Key_PageUp);
    // Within 200 ms of Set's frame: the step waits for its turn on the window's timer.
    QTest::qWait(300);
    EXPECT_EQ(pty->read(5), (Bytes{0x00, 0x80, 0x50, 0x00, 0x01}));
    EXPECT_TRUE(pty->drain(std::chrono::milliseconds(400)).empty()) << "one frame a step";
    EXPECT_EQ(status(), "Port is openned");
}

TEST_F(Tuning, AFractionOfANotchWaitsForTheRest) {
    typeFrequency(QStringLiteral("145725"));
    turn(5, 60);
    EXPECT_EQ(box()->text(), "145725");
    turn(5, 60);
    EXPECT_EQ(box()->text(), "145726");
}

TEST_F(Tuning, TheWheelOverTheBoxTunesAndDoesNotScrollTheWindow) {
    form->resize(100, 100);
    auto* area = control<QScrollArea>("clientArea");
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->verticalScrollBar()->isVisible(); }));
    area->verticalScrollBar()->setValue(0);
    typeFrequency(QStringLiteral("145725"));
    turn(5, -120);
    EXPECT_EQ(box()->text(), "145724");
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_F(Tuning, TheTooltipSaysHowToTuneAndIsTheBoxsDescription) {
    const QString tip = box()->toolTip();
    for (const char* words : {"Up/Down", "wheel", "Page Up/Page Down", "1 MHz"}) {
        EXPECT_TRUE(tip.contains(QString::fromLatin1(words)))
            << words << " in " << tip.toStdString();
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), tip);

    // That a screen reader hears the new number (the box's text changing) is checked on a real
    // accessibility bus: tests/desktop/accessibility_walk.py.
}

}  // namespace
