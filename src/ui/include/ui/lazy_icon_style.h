// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace Project4 {

// The application's style with one change: a standard icon (a menu bar's extension arrow, a
// message box's symbol, a line edit's clear button) is made only when it is first drawn or
// measured. Qt's own styles make such icons as soon as a widget asks for them, mostly in widget
// constructors, and the first one read from an image file sets off a scan of every image-format
// plugin installed; most of them are never shown. Everything else is the style's own.
class LazyIconStyle : public QProxyStyle {
public:
    explicit LazyIconStyle(QStyle* base);

    // Wraps the application's style once; later calls do nothing.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace Project4
