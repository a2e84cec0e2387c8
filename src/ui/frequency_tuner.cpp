// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frequency_tuner.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <utility>

namespace Project4 {

namespace {

// One notch of a wheel, in eighths of a degree (Qt's angle delta).
constexpr int kNotch = 120;

}  // namespace

FrequencyTuner::FrequencyTuner(QLineEdit* box, Unit unit, Step step)
    : QObject(box), box_(box), unit_(std::move(unit)), step_(std::move(step)) {
    box_->installEventFilter(this);
    box_->setToolTip(toolTip());
}

QString FrequencyTuner::toolTip() {
    return QCoreApplication::translate(
        "FrequencyTuner",
        "Tune: Up/Down step the digit left of the cursor, the mouse wheel the digit under the "
        "pointer, Page Up/Page Down 1 MHz. With the port open each step is sent as Set sends "
        "it.");
}

bool FrequencyTuner::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return false;
    if (event->type() == QEvent::KeyPress) return keyPressed(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Wheel) {
        wheelTurned(*static_cast<QWheelEvent*>(event));
        // Taken whole: the scrolling area around the controls must not move under the pointer.
        return true;
    }
    return false;
}

bool FrequencyTuner::keyPressed(const QKeyEvent& key) {
    // Keys with Ctrl, Alt or Shift keep what the box or the window does with them.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const cat::FrequencyUnit unit = unit_();
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const auto place = panel::placeLeftOf(box_->text(), box_->cursorPosition());
            step(place.value_or(0), key.key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            step(panel::megahertzPlace(unit), key.key() == Qt::Key_PageUp ? 1 : -1);
            return true;
        default:
            return false;
    }
}

void FrequencyTuner::wheelTurned(const QWheelEvent& wheel) {
    wheel_rest_ += wheel.angleDelta().y();
    const int notches = wheel_rest_ / kNotch;
    if (notches == 0) return;
    wheel_rest_ -= notches * kNotch;
    const QPoint at = wheel.position().toPoint();
    auto place = panel::placeAt(box_->text(), characterAt(at.x(), at.y()));
    if (!place) place = panel::placeLeftOf(box_->text(), box_->cursorPosition());
    step(place.value_or(0), notches);
}

int FrequencyTuner::characterAt(int x, int y) const {
    // The box gives the cursor position nearest a point, the edge between two characters. Half a
    // digit to the right of the point, the nearest edge is the one right of the character under
    // it; half a digit to the left, the end of the text only when the point is past it. The
    // digits of the box's fonts are all of one width.
    const int half_digit = box_->fontMetrics().horizontalAdvance(QLatin1Char('0')) / 2;
    const int length = static_cast<int>(box_->text().size());
    if (box_->cursorPositionAt(QPoint(x - half_digit, y)) >= length) return length;
    return box_->cursorPositionAt(QPoint(x + half_digit, y)) - 1;
}

void FrequencyTuner::step(int place, int count) {
    const panel::FrequencyStep stepped =
        step_(box_->text(), box_->cursorPosition(), place, count, unit_());
    if (stepped.status != panel::FrequencyStep::Status::Stepped) return;
    box_->setText(stepped.text);
    box_->setCursorPosition(stepped.cursor);
}

}  // namespace Project4
