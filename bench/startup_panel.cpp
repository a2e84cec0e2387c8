// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's start-up as main() does it (the fonts' configuration read ahead, QApplication given
// argv[0] only, the window built and shown), with a probe that reports the moment the window is
// first painted.
#include <QApplication>
#include <memory>

#include "shown_probe.h"
#include "ui/MyForm1.h"
#include "ui/font_warm_up.h"

int main(int, char** argv) {
    Project4::FontWarmUp fonts;
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    fonts.wait();
    ShownProbe::mark("toolkit");
    auto window = std::make_unique<Project4::MyForm1>();
    ShownProbe::mark("built");
    ShownProbe probe(window.get());
    window->show();
    return QApplication::exec();
}
