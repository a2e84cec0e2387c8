// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

class QKeyEvent;
class QWheelEvent;

namespace Project4 {

// The port box: an editable combo box whose list holds the machine's serial ports, read afresh
// each time the operator opens it, so that an adapter plugged in after start appears and an
// unplugged one goes. Nothing is read before the list is first wanted: listing the ports looks
// at every tty device and would slow the window's start. Each entry's tooltip tells which
// adapter it is. A rigctld or flrig listening on this machine is offered too, by the name that
// shares the radio through it (rigctld://127.0.0.1), its tooltip naming the program. Reading
// the list never changes what is typed or chosen in the box. The list opens as wide as its
// widest entry as it is drawn on screen, in the font the list draws in, the box keeping its own
// width.
class PortBox : public QComboBox {
public:
    explicit PortBox(QWidget* parent = nullptr);

    // Reads the machine's ports into the list now.
    void refresh();

    void showPopup() override;

protected:
    // Stepping through the list with the keys or the wheel reads it first, once.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void listOnce();
    int widestEntry() const;
    void fitListToEntries();
    void widenShownList();
    void refreshKeepingOldOnFailure();

    bool listed_ = false;
};

}  // namespace Project4
