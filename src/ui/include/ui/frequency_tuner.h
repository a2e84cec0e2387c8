// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "cat/commands.h"
#include "panel/frequency_step.h"

class QLineEdit;
class QWheelEvent;
class QKeyEvent;

namespace Project4 {

// Tuning in the frequency box, which stays a plain line edit: while it has the focus, Up and
// Down step the digit left of the text cursor, Page Up and Page Down step one MHz; the wheel
// over it steps the digit under the pointer (the one left of the cursor where the pointer is on
// no digit). Each step goes to `step` (the panel's), and the box then shows the number it gives,
// with the cursor as many digits from the right as before; setting the text is what a screen
// reader hears. The box's tooltip says how to tune.
class FrequencyTuner : public QObject {
public:
    using Step = std::function<panel::FrequencyStep(const QString& text, int cursor, int place,
                                                    int count, cat::FrequencyUnit unit)>;
    using Unit = std::function<cat::FrequencyUnit()>;

    // Owned by `box`.
    FrequencyTuner(QLineEdit* box, Unit unit, Step step);

    static QString toolTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void wheelTurned(const QWheelEvent& wheel);
    // The character of the box under `x`, in the box's coordinates.
    int characterAt(int x, int y) const;
    void step(int place, int count);

    QLineEdit* box_;
    Unit unit_;
    Step step_;
    // Eighths of a degree the wheel turned short of a whole notch (a high-resolution wheel
    // sends fractions).
    int wheel_rest_ = 0;
};

}  // namespace Project4
