// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QFont;

namespace Project4 {

// The window's layout is drawn for a font that measures 6 × 13 pixels, as the panel's default
// font does. With another window font every position and size, the client size and the size
// limits grow or shrink by the ratio of that font's measurement to 6 × 13, separately across and
// down. At the default font the ratio is exactly 1 and every value stands unchanged.
class LayoutScale {
public:
    static constexpr QSize kDesignCell{6, 13};

    explicit LayoutScale(const QFont& font);

    // How big one character of `font` is, measured the way the original desktop toolkit measured
    // its fonts for scaling: the width is the average advance of the 52 Latin letters A-Z a-z,
    // rounded to whole pixels; the height is the ascent plus the descent, each rounded up to whole
    // pixels. The panel's default font (8.25 pt Liberation Sans at 96 dpi) measures 6 × 13.
    static QSize measure(const QFont& font);

    double xFactor() const { return x_factor_; }
    double yFactor() const { return y_factor_; }

    // A rectangle of the design, scaled edge by edge and rounded to whole pixels, so that controls
    // that touch or line up at the design size still touch or line up, and none overlap.
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const { return rect(0, 0, width, height).size(); }
    int x(int design_x) const;
    int y(int design_y) const;

private:
    double x_factor_;
    double y_factor_;
};

}  // namespace Project4
