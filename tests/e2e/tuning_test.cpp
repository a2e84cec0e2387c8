// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning for real: the window (offscreen, in this process) spun by the wheel and by held arrow
// keys, with the virtual radio in its own process on a pseudo-terminal, without acknowledgements
// so that it warns of every frame that comes too soon. The radio must get a paced, coalesced run
// of frequencies that ends on the last one, never an older frequency after a newer one, and a
// button pressed meanwhile in its turn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "rig_process.h"
#include "ui/MyForm1.h"

namespace e2e {
namespace {

struct ModelCase {
    const char* name;
    std::vector<std::string> rig_args;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

// The kHz value a set-frequency frame carries ("14 57 65 00 01" is 145765); -1 for another frame.
long khzOf(const std::string& bytes) {
    if (bytes.size() != 14 || bytes.substr(12) != "01") return -1;
    std::string digits;
    for (std::size_t i = 0; i < 12; i += 3) digits += bytes.substr(i, 2);
    return std::stol(digits) / 100;
}

class TuningAtTheRadio : public ::testing::TestWithParam<ModelCase> {
protected:
    void SetUp() override {
        rig = std::make_unique<RigProcess>(GetParam().rig_args);
        form = std::make_unique<Project4::MyForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        type(form->findChild<QComboBox*>("comboBox1")->lineEdit(),
             QString::fromStdString(rig->port()));
        QTest::mouseClick(form->findChild<QPushButton*>("btnOpenComPort"), Qt::LeftButton);
        ASSERT_EQ(status(), "Port is openned");
        box = form->findChild<QLineEdit*>("txtRigFreq");
        type(box, QStringLiteral("145725"));
    }

    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    std::string status() {
        return form->findChild<QPlainTextEdit*>("textBox1")->toPlainText().toStdString();
    }

    // One notch up over the box's last digit.
    void notch() {
        QPoint at(0, box->height() / 2);
        while (at.x() < box->width() && box->cursorPositionAt(at) < box->text().size()) {
            at.rx() += 1;
        }
        at.rx() -= 2;  // inside the last digit
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    }

    // What the radio got until it has been quiet for a second.
    std::vector<RigReport> received() {
        std::vector<RigReport> reports;
        while (auto report = rig->next(std::chrono::milliseconds(1000))) {
            reports.push_back(*report);
        }
        return reports;
    }

    std::unique_ptr<RigProcess> rig;
    std::unique_ptr<Project4::MyForm1> form;
    QLineEdit* box = nullptr;
};

// Frequencies only go up in these runs: one lower than the one before is stale.
void expectAPacedCoalescedRun(const std::vector<RigReport>& reports, long last_khz) {
    ASSERT_FALSE(reports.empty());
    long before = 0;
    for (const RigReport& r : reports) {
        for (const std::string& warning : r.warnings) ADD_FAILURE() << warning << "\n" << r.line;
        const long khz = khzOf(r.bytes);
        if (khz < 0) continue;
        EXPECT_GT(khz, before) << "stale after a newer one: " << r.line;
        before = khz;
    }
    EXPECT_EQ(khzOf(reports.back().bytes), last_khz) << reports.back().line;
}

TEST_P(TuningAtTheRadio, FortyNotchesInHalfASecondEndOnTheLast) {
    QElapsedTimer spin;
    spin.start();
    for (int i = 0; i < 40; ++i) {
        notch();
        QTest::qWait(12);  // the window's own loop runs between the notches
    }
    const qint64 spin_ms = spin.elapsed();
    ASSERT_EQ(box->text(), "145765");
    QTest::qWait(400);  // the last step's turn
    const std::vector<RigReport> reports = received();
    expectAPacedCoalescedRun(reports, 145765);
    // One frame per 200 ms at most, the first at once: a queue would have sent all 40.
    EXPECT_LE(static_cast<qint64>(reports.size()), spin_ms / 200 + 2) << "in " << spin_ms << " ms";
    EXPECT_EQ(status(), "Port is openned");
}

TEST_P(TuningAtTheRadio, HeldUpKeyWithAButtonPressedMeanwhile) {
    box->setFocus();
    QString at_press;
    for (int i = 0; i < 24; ++i) {
        // A held key: the first press, then the keyboard's repeats 30 ms apart.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(box, &press);
        if (i == 12) {
            at_press = box->text();
            QTest::mouseClick(form->findChild<QPushButton*>("btnRigModeFm"), Qt::LeftButton);
            box->setFocus();
        }
        QTest::qWait(30);
    }
    QTest::keyRelease(box, Qt::Key_Up, Qt::NoModifier);
    ASSERT_EQ(box->text(), "145749");
    QTest::qWait(400);
    std::vector<RigReport> reports = received();
    expectAPacedCoalescedRun(reports, 145749);
    // FM goes out in its turn: right after the newest frequency of its moment, before any later.
    std::size_t fm = 0;
    while (fm < reports.size() && reports[fm].bytes != "08 00 00 00 07") ++fm;
    ASSERT_LT(fm, reports.size()) << "FM never reached the radio";
    ASSERT_GT(fm, 0u);
    EXPECT_EQ(khzOf(reports[fm - 1].bytes), at_press.toLong()) << reports[fm - 1].line;
    EXPECT_EQ(reports[fm].state["a_mode"], "FM") << reports[fm].line;
}

INSTANTIATE_TEST_SUITE_P(Models, TuningAtTheRadio,
                         ::testing::Values(ModelCase{"Ft857", {"--no-ack"}},
                                           ModelCase{"Ft817", {"--no-ack", "--model", "817"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
