// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes window.png and about.png into the folder named on the command line: the panel and its
// About box, drawn offscreen, so the panel can be looked at without a desktop. Offscreen there is
// no window manager, so a plain title bar with the window's own icon and title is drawn above
// each picture, as a desktop would frame it.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "ui/MyForm1.h"

namespace {

constexpr int kTitleBarPx = 30;
constexpr int kIconPx = 22;
constexpr int kBorderPx = 1;

QImage framed(const QWidget& window, const QPixmap& client) {
    const QSize size(client.width() + 2 * kBorderPx, client.height() + kTitleBarPx + 2 * kBorderPx);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0x8a, 0x8a, 0x8a));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRect bar(kBorderPx, kBorderPx, client.width(), kTitleBarPx);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, QColor(0xf2, 0xf2, 0xf2));
    shade.setColorAt(1, QColor(0xd9, 0xd9, 0xd9));
    painter.fillRect(bar, shade);

    int text_left = bar.left() + 8;
    const QIcon icon = window.windowIcon();
    // A message box shows no icon of its own in its title.
    if (!icon.isNull() && !qobject_cast<const QMessageBox*>(&window)) {
        painter.drawPixmap(text_left, bar.top() + (kTitleBarPx - kIconPx) / 2,
                           icon.pixmap(kIconPx, kIconPx));
        text_left += kIconPx + 6;
    }
    QFont title_font = Project4::MyForm1::sansSerif(9);
    title_font.setBold(true);
    painter.setFont(title_font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(QRect(text_left, bar.top(), bar.width() - text_left - 30, bar.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, window.windowTitle());

    // The close button's cross.
    const QPoint centre(bar.right() - 14, bar.center().y());
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    painter.drawLine(centre + QPoint(-4, -4), centre + QPoint(4, 4));
    painter.drawLine(centre + QPoint(-4, 4), centre + QPoint(4, -4));

    painter.drawPixmap(kBorderPx, kBorderPx + kTitleBarPx, client);
    return image;
}

bool save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    Project4::MyForm1 form;
    form.show();
    QApplication::processEvents();
    bool ok = save(framed(form, form.grab()), folder, "window.png");

    // The About box is modal: picture it and answer it from inside its own loop.
    bool pictured = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll.stop();
        pictured = save(framed(*box, box->grab()), folder, "about.png");
        box->accept();
    });
    poll.start(20);
    QTimer::singleShot(5000, &form, [] {
        if (auto* box = QApplication::activeModalWidget()) box->close();
    });
    form.findChild<QAction*>(QStringLiteral("aboutToolStripMenuItem"))->trigger();
    form.Dispose();
    return ok && pictured ? 0 : 1;
}
