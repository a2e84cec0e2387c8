// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for the start-up benchmark: a bare Qt window of the panel's size and
// nothing of the panel's own. Given a count, it holds that many plain buttons; given a census
// "QPushButton:13,QLabel:8,..." (as ShownProbe prints it), it holds widgets of those kinds in
// those numbers, with Qt's defaults, so that the cost of the kinds can be told from the cost of
// the panel's own work. Options after it: "--stay" keeps it open like a real program (for the run
// under an X server, which watches for the window itself) instead of quitting at its first paint;
// "--font-sized" sets the panel's window font and measures it before the window is shown, as a
// window must whose layout follows its font (the panel's does), which the plain floor never does
// before its window is on screen.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "shown_probe.h"

namespace {

QWidget* make(const QString& kind, QWidget* parent) {
    if (kind == QLatin1String("QLabel")) return new QLabel(QStringLiteral("Label:"), parent);
    if (kind == QLatin1String("QComboBox")) {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems({"4800", "9600", "19200", "38400", "115200"});
        return box;
    }
    if (kind == QLatin1String("QLineEdit")) return new QLineEdit(QStringLiteral("145725"), parent);
    if (kind == QLatin1String("QPlainTextEdit")) return new QPlainTextEdit(parent);
    if (kind == QLatin1String("QProgressBar")) return new QProgressBar(parent);
    if (kind == QLatin1String("QRadioButton"))
        return new QRadioButton(QStringLiteral("kHz"), parent);
    if (kind == QLatin1String("QMenu")) return new QMenu(QStringLiteral("Menu"), parent);
    if (kind == QLatin1String("QMenuBar")) {
        auto* bar = new QMenuBar(parent);
        bar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
        return bar;
    }
    if (kind == QLatin1String("QScrollArea")) return new QScrollArea(parent);
    if (kind == QLatin1String("QPushButton"))
        return new QPushButton(QStringLiteral("Button"), parent);
    return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv) {
    const QString what = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("27");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    ShownProbe::mark("toolkit");
    QWidget window;
    bool stay = false;
    bool font_sized = false;
    for (int i = 2; i < argc; ++i) {
        stay |= QLatin1String(argv[i]) == QLatin1String("--stay");
        font_sized |= QLatin1String(argv[i]) == QLatin1String("--font-sized");
    }
    if (font_sized) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(8.25);
        window.setFont(font);
        // Measured as the panel measures its font: the letters' mean advance and the height.
        const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const QFontMetricsF metrics(window.font());
        const qreal width = metrics.horizontalAdvance(letters) / letters.size();
        const qreal height = metrics.ascent() + metrics.descent();
        window.resize(qRound(834 * width / 6), qRound(361 * height / 13));
    } else {
        window.resize(834, 361);
    }

    QStringList kinds;
    bool plain = false;
    const int buttons = what.toInt(&plain);
    if (plain) {
        for (int i = 0; i < buttons; ++i) kinds << QStringLiteral("QPushButton");
    } else {
        for (const QString& entry : what.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList kind_count = entry.split(QLatin1Char(':'));
            for (int i = 0; i < kind_count.value(1).toInt(); ++i) kinds << kind_count.value(0);
        }
    }
    for (int i = 0; i < kinds.size(); ++i) {
        QWidget* w = make(kinds[i], &window);
        w->setObjectName(QStringLiteral("widget%1").arg(i));
        if (!qobject_cast<QMenu*>(w)) w->setGeometry(10 + (i % 8) * 100, 30 + (i / 8) * 40, 90, 25);
    }
    ShownProbe::mark("built");
    std::unique_ptr<ShownProbe> probe;
    if (!stay) probe = std::make_unique<ShownProbe>(&window);
    window.show();
    return QApplication::exec();
}
