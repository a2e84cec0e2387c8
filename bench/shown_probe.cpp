// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_probe.h"

#include <QApplication>
#include <QEvent>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

#include "bench_figures.h"

ShownProbe::ShownProbe(QWidget* window) : window_(window) { window->installEventFilter(this); }

void ShownProbe::mark(const char* phase) {
    std::printf("phase %s %lld\n", phase, benchfig::monotonicNs());
}

QString ShownProbe::census() const {
    // Qt's own inner widgets (a combo box's list, a scroll area's bars) carry no name or a
    // "qt_" one; the window's controls carry their member names.
    QMap<QString, int> kinds;
    int count = 0;
    for (const QWidget* w : window_->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            ++count;
            ++kinds[QString::fromLatin1(w->metaObject()->className())];
        }
    }
    QStringList list;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        list << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    }
    return QStringLiteral("widgets %1 kinds %2").arg(count).arg(list.join(QLatin1Char(',')));
}

bool ShownProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // Once the first paint has been handled and flushed, the window is shown.
        QTimer::singleShot(0, this, [this] {
            std::printf("shown %lld %s\n", benchfig::monotonicNs(), qPrintable(census()));
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    return false;
}
