// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The channel box in the real window offscreen: what it says before a list is opened, a list
// opened from File > Open channels… (the file dialog answered as the operator would), its
// entries and those that cannot be picked, Up and Down picking, what reaches the line, the
// skipped rows one click away.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const QByteArray kList =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\r\n"
    "0,Radio 98,98.000000,,0.000000,,88.5,88.5,023,NN,WFM\r\n"
    "1,Bristol RPT,145.662500,-,0.600000,Tone,118.8,88.5,023,NN,FM\r\n"
    "2,FT8,7.074000,,0.000000,,88.5,88.5,023,NN,USB\r\n"
    "3,Broken,14.07a,,0.000000,,88.5,88.5,023,NN,USB\r\n";

// The base fixture makes the pseudo-terminal but leaves the port closed, so a test that wants
// bytes on the line calls openPty() first.
class ChannelBox : public testsupport::WindowTest {
protected:
    // Opened without the Text flag, so the CR LF ends of kList reach the disk unchanged; leaving
    // the function closes the file, which flushes it before the path is used.
    QString listFile() {
        const QString path = dir.filePath(QStringLiteral("channels.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kList);
        return path;
    }
    // Runs the event loop while it polls. Call it after each opening and before looking at the box
    // or the status.
    void awaitList() { QTRY_VERIFY_WITH_TIMEOUT(!form->channelsLoading(), 5000); }
    QComboBox* box() { return control<QComboBox>("comboBoxRigChannel"); }

    // Removed with its contents before the base destructor releases the window.
    QTemporaryDir dir;
};

TEST_F(ChannelBox, SaysHowToOpenAListAndIsNamedForAssistiveTechnology) {
    QComboBox* channels = box();
    EXPECT_FALSE(channels->isEditable());
    EXPECT_EQ(channels->count(), 0);
    EXPECT_EQ(channels->placeholderText(), "File > Open channels… lists them here");
    EXPECT_TRUE(channels->toolTip().contains("File > Open channels…"));
    EXPECT_EQ(channels->accessibleName(), "Channel");
    EXPECT_FALSE(channels->accessibleDescription().isEmpty());
    EXPECT_EQ(control<QLabel>("lblRigChannel")->buddy(), channels);
    EXPECT_FALSE(control<QPushButton>("btnRigChannelSkipped")->isEnabled());
}

TEST_F(ChannelBox, OpensFromTheFileMenuAndListsEveryChannelInOrder) {
    const QString path = listFile();
    // The dialog is modal: it is answered from the event loop as it shows.
    QTimer::singleShot(0, [path] {
        // Looks every 10 ms, up to 200 times, because the dialog may not be visible yet when the
        // timer fires.
        for (int tries = 0; tries < 200; ++tries) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                    dialog->selectFile(path);
                    // QFileDialog::accept() is protected, so it is called by name through the
                    // meta-object.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                    return;
                }
            }
            QTest::qWait(10);
        }
    });
    control<QAction>("openChannelsToolStripMenuItem")->trigger();
    awaitList();
    // The wide FM row counts as read, though it cannot be picked; only the row whose frequency
    // does not parse is skipped.
    EXPECT_EQ(
        status().toStdString(),
        "channels.csv line 5: '14.07a' is not a frequency; channels read: 3; rows skipped: 1");
    QComboBox* channels = box();
    ASSERT_EQ(channels->count(), 3);
    EXPECT_EQ(channels->itemText(0), "Radio 98 · 98.000 MHz WFM");
    // The minus sign comes from Duplex, 0.600000 MHz shows as 600 kHz, and the tone is rToneFreq.
    // The other rows have an empty Tone column, so their 88.5 is not shown.
    EXPECT_EQ(channels->itemText(1), "Bristol RPT · 145.6625 MHz FM · −600 kHz · 118.8 Hz");
    EXPECT_EQ(channels->itemText(2), "FT8 · 7.074 MHz USB");
    const QAbstractItemModel* model = channels->model();
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEnabled)
        << "wide FM cannot be picked";
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(),
              "The radio cannot be set to the mode 'WFM' over CAT");
    EXPECT_TRUE(model->flags(model->index(1, 0)) & Qt::ItemIsEnabled);
    EXPECT_EQ(channels->currentIndex(), -1) << "nothing is picked by opening";
    EXPECT_TRUE(control<QPushButton>("btnRigChannelSkipped")->isEnabled());
}

TEST_F(ChannelBox, DownPicksTheNextChannelSkippingWhatCannotBePickedAndSendsIt) {
    openPty();
    form->openChannels(listFile());
    awaitList();
    // Empties the line first, so the comparison below sees only the bytes of the pick.
    pty->drain();
    QComboBox* channels = box();
    channels->setFocus();
    QTest::keyClick(channels, Qt::Key_Down);
    EXPECT_EQ(channels->currentIndex(), 1) << "the wide FM row is passed over";
    QTest::qWait(900);  // six frames, paced: 700 ms
    // Frequencies go as decimal digits in tens of hertz: 145.6625 MHz is 14566250, sent as 14 56
    // 62 50, and the 600 kHz offset is 60000, sent as 00 06 00 00. The tone 118.8 goes as 11 88,
    // twice.
    const Bytes want{0x08, 0x00, 0x00, 0x00, 0x07, 0x14, 0x56, 0x62, 0x50, 0x01,
                     0x09, 0x00, 0x00, 0x00, 0x09, 0x00, 0x06, 0x00, 0x00, 0xF9,
                     0x4A, 0x00, 0x00, 0x00, 0x0A, 0x11, 0x88, 0x11, 0x88, 0x0B};
    EXPECT_EQ(pty->drain(), want);
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "145662500");
    EXPECT_TRUE(control<QRadioButton>("radioBtnRigHz")->isChecked()) << "kHz cannot hold it";
    EXPECT_TRUE(status().startsWith("channels.csv line 5"))
        << "a pick that went whole says nothing";

    QTest::keyClick(channels, Qt::Key_Down);
    QTest::qWait(400);
    // No shift or tone in this row, so two frames are enough; 7.074 MHz is 00 70 74 00.
    EXPECT_EQ(pty->drain(), (Bytes{0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x70, 0x74, 0x00, 0x01}));
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "7074000") << "Hz stays chosen";
}

TEST_F(ChannelBox, WithThePortClosedAPickOnlyFillsTheFrequencyBox) {
    form->openChannels(listFile());
    awaitList();
    QComboBox* channels = box();
    channels->setFocus();
    QTest::keyClick(channels, Qt::Key_Down);
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "145662500");
    // 7.074 MHz is a whole 7074 kHz, so this pick can keep the unit chosen here, unlike 145662.5
    // kHz before it.
    chooseHz(false);
    QTest::keyClick(channels, Qt::Key_Down);
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "7074");
    EXPECT_EQ(status(), "Port Not Opened: only the frequency box was set (FT8)");
}

TEST_F(ChannelBox, SkippedRowsAreOneClickAway) {
    form->openChannels(listFile());
    awaitList();
    QString shown;
    // Set before the press, which does not return while the message box is open; accepting the box
    // lets it go on.
    QTimer::singleShot(0, [&shown] {
        for (int tries = 0; tries < 200; ++tries) {
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = message->text() + "\n" + message->informativeText();
                message->accept();
                return;
            }
            QTest::qWait(10);
        }
    });
    press("btnRigChannelSkipped");
    EXPECT_EQ(shown.toStdString(),
              "Rows of channels.csv that were skipped: 1\n"
              "channels.csv line 5: '14.07a' is not a frequency");
}

TEST_F(ChannelBox, AFileThatIsNoListLeavesTheListAsItWas) {
    form->openChannels(listFile());
    awaitList();
    // This name was never written to the directory, so the read fails after a good list is already
    // in place.
    form->openChannels(dir.filePath(QStringLiteral("gone.csv")));
    awaitList();
    EXPECT_EQ(status(), "Can't read gone.csv: No such file or directory");
    EXPECT_EQ(box()->count(), 3);
}

}  // namespace
