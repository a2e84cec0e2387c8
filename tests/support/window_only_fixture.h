// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/MyForm1.h"

namespace testsupport {

// Whether this machine has a font with Japanese letters, which the window's own font lacks.
inline bool hasJapaneseFont() {
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

// Skips a test of the window in Japanese where no such font is installed (a package build: the
// test command installs fonts-noto-cjk), or fails it under TESSALY_REQUIRE_PEERS=1, as the test
// command runs, where its partners must all be there.
#define NEED_JAPANESE_FONT()                                                                 \
    do {                                                                                     \
        if (!::testsupport::hasJapaneseFont()) {                                             \
            const char* required_ = std::getenv("TESSALY_REQUIRE_PEERS");                    \
            const char* missing_ = "no font with Japanese letters (Debian: fonts-noto-cjk)"; \
            if (required_ && std::strcmp(required_, "1") == 0) FAIL() << missing_;           \
            GTEST_SKIP() << missing_;                                                        \
        }                                                                                    \
    } while (false)

// The real window, shown offscreen (on Windows too, where the window's layout is tested under
// wine), with no line to the radio; window_fixture.h adds one.
class ShownWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Project4::MyForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename W = QWidget>
    W* control(const char* name) {
        W* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void press(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    // Replaces a box's text the way the operator does: select all, type.
    void typeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void typePort(const QString& text) {
        typeInto(control<QComboBox>("comboBox1")->lineEdit(), text);
    }
    void typeBaud(const QString& text) {
        typeInto(control<QComboBox>("comboBoxBaudRate")->lineEdit(), text);
    }
    void typeFrequency(const QString& text) { typeInto(control<QLineEdit>("txtRigFreq"), text); }
    void chooseHz(bool hz) {
        QTest::mouseClick(control<QRadioButton>(hz ? "radioBtnRigHz" : "radioBtnRigkHz"),
                          Qt::LeftButton);
    }

    QString status() { return control<QPlainTextEdit>("textBox1")->toPlainText(); }
    int indicator() { return control<QProgressBar>("progressBar1")->value(); }

    std::unique_ptr<Project4::MyForm1> form;
};

}  // namespace testsupport
