// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/port_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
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
    widenShownList();
}

int PortBox::widestEntry() const {
    // Each entry's size as the list's delegate gives it, in the list's font, with no width to
    // keep to: the view's own sizeHintForColumn() lays the text out within the width the list
    // has now, and a name breaks after its "/" or "." there, so that a list opened narrow would
    // stay narrow.
    QAbstractItemView* list = view();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = list->iconSize();
    option.rect = QRect();
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        widest = std::max(
            widest,
            list->itemDelegate()->sizeHint(option, model()->index(row, modelColumn())).width());
    }
    return widest;
}

void PortBox::fitListToEntries() {
    // The list opens at least as wide as the box and wider where an entry needs it, so that
    // rigctld://127.0.0.1 reads whole; the box itself keeps the width the layout gave it.
    QAbstractItemView* list = view();
    int widest = widestEntry();
    if (count() > maxVisibleItems()) widest += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(0, widest) + 2 * list->frameWidth());
}

void PortBox::widenShownList() {
    // Measured once the list is on screen, in the font it draws in (a desktop's style sheet or
    // its fonts for lists apply only as it is first shown): all that stands between the popup's
    // edges and the entries' room (frames, margins, a scroll bar shown) is what the popup is
    // wider than the list's viewport.
    QAbstractItemView* list = view();
    QWidget* popup = list->window();
    if (popup == window() || !popup->isVisible()) return;
    const int needed = popup->width() - list->viewport()->width() + widestEntry();
    if (popup->width() >= needed) return;
    QRect geometry = popup->geometry();
    geometry.setWidth(needed);
    // Kept on its screen, as Qt places it: moved left where it would run off the right edge.
    if (const QScreen* screen = popup->screen()) {
        const QRect area = screen->availableGeometry();
        if (geometry.width() > area.width()) geometry.setWidth(area.width());
        if (geometry.right() > area.right()) geometry.moveRight(area.right());
        if (geometry.left() < area.left()) geometry.moveLeft(area.left());
    }
    popup->setGeometry(geometry);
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
