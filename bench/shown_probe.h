// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Marks the moment a window is first on screen, for the start-up benchmark: when the window has
// been painted for the first time and the event loop is idle again, prints one line
// "shown <CLOCK_MONOTONIC ns> widgets <count> kinds <class>:<count>,..." on standard output,
// counting the window's named widgets (its controls, not Qt's inner parts), and quits the
// application. The benchmark that started the process compares that clock with its own.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QWidget* window);

    // Prints "phase <name> <CLOCK_MONOTONIC ns>", for the steps on the way to the window.
    static void mark(const char* phase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString census() const;

    QWidget* window_;
    bool painted_ = false;
};
