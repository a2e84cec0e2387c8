// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/port_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "host/local_servers.h"
#include "host/serial_port_list.h"
#include "line/known_servers.h"

namespace Project4 {

PortBox::PortBox(QWidget* parent) : QComboBox(parent) {}

void PortBox::refresh() {
    listed_ = true;
    QList<platform::SerialPortEntry> ports = platform::listSerialPorts();
    // Programs here that hold a radio and pass frames on, after the machine's own ports.
    for (const platform::LocalServer& server :
         platform::findLocalServers(platform::kKnownServers)) {
        ports.append(
            {QString::fromStdString(server.name), QString::fromStdString(server.description)});
    }
    bool same = ports.size() == count();
    for (int i = 0; same && i < count(); ++i) {
        same = itemText(i) == ports[i].name &&
               itemData(i, Qt::ToolTipRole).toString() == ports[i].description;
    }
    if (same) return;

    // Rebuilding the list resets the box's text; the operator's text, cursor and selection go
    // back as they were, and nobody is told of a change that did not happen.
    QLineEdit* edit = lineEdit();
    const QString text = currentText();
    const int cursor = edit ? edit->cursorPosition() : 0;
    const int selection_start = edit ? edit->selectionStart() : -1;
    const int selection_length = edit ? edit->selectionLength() : 0;
    {
        const QSignalBlocker quiet(this);
        const QSignalBlocker quiet_edit(edit);
        clear();
        for (const platform::SerialPortEntry& port : ports) {
            addItem(port.name);
            setItemData(count() - 1, port.description, Qt::ToolTipRole);
        }
        // A name typed that is also in the list counts as chosen, as if picked from it.
        setCurrentIndex(findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        if (edit) {
            edit->setText(text);
            if (selection_start < 0) {
                edit->setCursorPosition(cursor);
            } else if (cursor == selection_start) {
                edit->setSelection(selection_start + selection_length, -selection_length);
            } else {
                edit->setSelection(selection_start, selection_length);
            }
        }
    }
}

void PortBox::showPopup() {
    refreshKeepingOldOnFailure();
    fitListToEntries();
    QComboBox::showPopup();
}

void PortBox::fitListToEntries() {
    // The list opens at least as wide as the box and wider where an entry needs it, so that
    // rigctld://127.0.0.1 reads whole; the box itself keeps the width the layout gave it.
    QAbstractItemView* list = view();
    int widest = list->sizeHintForColumn(0);
    if (count() > maxVisibleItems()) widest += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(0, widest) + 2 * list->frameWidth());
}

void PortBox::listOnce() {
    if (!listed_) refreshKeepingOldOnFailure();
}

void PortBox::refreshKeepingOldOnFailure() {
    // Called from the box's own event handlers: nothing may escape into the event loop. Should
    // the reading fail (out of memory), the list stays as it was last read.
    try {
        refresh();
    } catch (const std::exception&) {
    }
}

void PortBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            listOnce();
            break;
        default:
            break;
    }
    QComboBox::keyPressEvent(event);
}

void PortBox::wheelEvent(QWheelEvent* event) {
    listOnce();
    QComboBox::wheelEvent(event);
}

}  // namespace Project4
