// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout_scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace Project4 {

LayoutScale::LayoutScale(const QFont& font) {
    const QSize cell = measure(font);
    x_factor_ = double(cell.width()) / kDesignCell.width();
    y_factor_ = double(cell.height()) / kDesignCell.height();
}

QSize LayoutScale::measure(const QFont& font) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(font);
    const int width = int(std::lround(metrics.horizontalAdvance(kLetters) / kLetters.size()));
    // Rounding ascent and descent up, as the desktop toolkit's text metrics did, is what makes
    // the default font's 12.3-pixel extent measure 13.
    const int height = int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    return {width, height};
}

int LayoutScale::x(int design_x) const { return int(std::lround(design_x * x_factor_)); }

int LayoutScale::y(int design_y) const { return int(std::lround(design_y * y_factor_)); }

QRect LayoutScale::rect(int x_px, int y_px, int width, int height) const {
    const int left = x(x_px);
    const int top = y(y_px);
    return {left, top, x(x_px + width) - left, y(y_px + height) - top};
}

}  // namespace Project4
