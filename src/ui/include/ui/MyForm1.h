// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <span>

#include "cat/commands.h"
#include "line/port.h"
#include "panel/panel.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QThread;
class QTimer;

namespace Project4 {

class PortBox;

// The panel's one window: a menu bar along the top and, below it, the controls at fixed places
// in a scrolling area, laid out for the window font (see LayoutScale). Every control, menu item
// and the timer carry their member name as object name, so that they can be found by name
// (tests, accessibility tools). On screen a control's offset from the window's top-left corner is
// its place in the design, scaled; the menu bar takes the top 24 rows of that design.
class MyForm1 : public QWidget {
public:
    // Builds the window with the default window font, an 8.25-point sans serif.
    explicit MyForm1(QWidget* parent = nullptr);
    // Builds the window with another window font; the layout scales with it.
    explicit MyForm1(const QFont& window_font, QWidget* parent = nullptr);
    ~MyForm1() override;

    // "Microsoft Sans Serif", or where that is missing the metric-compatible Liberation Sans
    // (DejaVu Sans as a last resort), at `points`: the family the window's texts are set in.
    static QFont sansSerif(double points);
    static QFont defaultWindowFont() { return sansSerif(8.25); }

    // Releases what the window holds outside Qt's ownership: closes the serial port if it is open
    // (so the radio's line is free), stops the timer and hides the window. Closing the window
    // does this too. Every call after the first does nothing; the controls themselves are freed
    // with the window.
    void Dispose();

    // Ends the program as File > Exit does: every window closes, this one releasing the port as
    // it goes, and the event loop ends with status 0.
    void Exit();

    // Texts the window reports in its status box: the panel's (panel/panel.h), under the names
    // that code driving the window reads. These are the English texts; with a translation
    // installed the box shows them in that language (panel::translated()).
    static const QString kPortNotOpened;
    static const QString kSelectPortSettings;
    static const QString kPortAlreadyOpen;
    static const QString kPortOpened;
    static const QString kPortNotFree;
    static const QString kPortClosed;

    // One row per transceiver command button: its object name (also its member's name), its
    // text (in English, shown translated where a translation has it) and place in the design, the
    // command it sends, the handler its click runs and its member. "Set" sends the frequency typed;
    // every other command its fixed frame. A new command is one row here plus its handler, which
    // names the command it sends.
    struct CommandButton {
        const char* name;
        const char* text;
        QRect design;
        cat::Command command;
        void (MyForm1::*handler)();
        QPushButton* MyForm1::*button;
    };
    static std::span<const CommandButton> commandButtons();

    // Opens the channel list at `path` as File > Open channels… does once a file is chosen: read
    // on a thread of its own, so that the window goes on working meanwhile; the channel box
    // then lists it and the status box says how it went. A list opened while another is read
    // takes the other's place.
    void openChannels(const QString& path);
    // Whether a channel list is being read.
    bool channelsLoading() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitializeComponent(const QFont& window_font);
    void findPorts();

    void exitToolStripMenuItem_Click();
    void aboutToolStripMenuItem_Click();
    void openChannelsToolStripMenuItem_Click();
    void timer1_Tick();

    void btnOpenComPort_Click();
    void btnCloseComPort_Click();
    void btnRigModeCw_Click();
    void btnRigModeUsb_Click();
    void btnRigModeLsb_Click();
    void btnRigModeFm_Click();
    void btnRigModeDig_Click();
    void btnRigSetFreq_Click();
    void btnRigLock_Click();
    void btnRigUnlock_Click();
    void btnRigVfoAB_Click();
    void btnRigSplitOn_Click();
    void btnRigSplitOff_Click();
    void comboBoxRigChannel_Activated(int index);
    void btnRigChannelSkipped_Click();

    // Shows a list read on the loader's thread.
    struct LoadedChannels;
    void showChannels(const std::shared_ptr<LoadedChannels>& loaded);

    // The unit the frequency box is read in, as the unit buttons say.
    cat::FrequencyUnit frequencyUnit() const;

    // Binds a signal to a handler of the window's own (a menu item, the timer), under the panel's
    // guard, which turns a failure inside it into a status text instead of letting it leave the
    // event loop. The buttons' handlers are bound straight: each only reads its controls and
    // hands the press to the panel, whose every operation is guarded inside.
    template <typename Sender, typename Signal>
    void bindHandler(Sender* sender, Signal signal, void (MyForm1::*handler)());

    // What the panel says, shown in the status box and on the port indicator.
    panel::Panel::View panelView();

    // Names for assistive technology where a control's text does not say what it is; the
    // captions become their fields' buddies, read as "labelled by".
    void nameForAccessibility();
    void updateIndicatorDescription();

    // Only the selected unit button is a Tab stop, so Tab enters the pair at the selected one
    // and leaves it with the next press.
    void updateUnitTabStops();

    bool disposed_ = false;
    platform::Port serialPort1;
    // The panel's rules, on serialPort1; the handlers forward to it.
    panel::Panel panel_;
    QTimer* timer1 = nullptr;

    QMenuBar* menuStrip1 = nullptr;
    QMenu* fileToolStripMenuItem = nullptr;
    QAction* exitToolStripMenuItem = nullptr;
    QAction* aboutToolStripMenuItem = nullptr;
    QAction* openChannelsToolStripMenuItem = nullptr;
    // Scrolls the controls when the window is smaller than they need; the menu bar stays put.
    QScrollArea* clientArea = nullptr;
    QWidget* clientPanel = nullptr;

    QProgressBar* progressBar1 = nullptr;
    PortBox* comboBox1 = nullptr;
    QPushButton* btnOpenComPort = nullptr;
    QPushButton* btnCloseComPort = nullptr;
    QLabel* lblComStatus = nullptr;
    QPushButton* btnRigModeCw = nullptr;
    QLabel* lblRigName = nullptr;
    QPushButton* btnRigModeUsb = nullptr;
    QPushButton* btnRigModeLsb = nullptr;
    QPushButton* btnRigModeFm = nullptr;
    QPushButton* btnRigModeDig = nullptr;
    QLineEdit* txtRigFreq = nullptr;
    QPushButton* btnRigSetFreq = nullptr;
    QPlainTextEdit* textBox1 = nullptr;
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QComboBox* comboBoxBaudRate = nullptr;
    QLabel* label5 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* label6 = nullptr;
    QPushButton* btnRigLock = nullptr;
    QPushButton* btnRigUnlock = nullptr;
    QPushButton* btnRigVfoAB = nullptr;
    QPushButton* btnRigSplitOn = nullptr;
    QPushButton* btnRigSplitOff = nullptr;
    QRadioButton* radioBtnRigkHz = nullptr;
    QRadioButton* radioBtnRigHz = nullptr;
    QLabel* lblRigChannel = nullptr;
    QComboBox* comboBoxRigChannel = nullptr;
    QPushButton* btnRigChannelSkipped = nullptr;

    // The list the channel box shows, and the rows its file had to skip.
    std::shared_ptr<LoadedChannels> channels_;
    // The thread reading a list, while it reads; and which opening it reads for.
    QThread* channel_loader_ = nullptr;
    int channel_loads_ = 0;
};

}  // namespace Project4
