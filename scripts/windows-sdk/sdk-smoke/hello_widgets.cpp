// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tiny Qt Widgets program: shows a window, then reports the platform plugin, the
// style and the TLS backends, saves a grab of the widget and of the screen area
// under it (proving that the native window was drawn), and quits.
// Usage: hello_widgets [--out DIR] [Qt options such as -platform offscreen]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSslSocket>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    const QString outDir = at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessaly SDK smoke"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("VFO A  14.074.000 MHz  USB")));
    auto* quit = new QPushButton(QStringLiteral("Quit"));
    layout->addWidget(quit);
    QObject::connect(quit, &QPushButton::clicked, &app, &QApplication::quit);
    window.resize(320, 120);
    window.move(40, 40);
    window.show();

    QTimer::singleShot(1500, &app, [&] {
        const QImage widgetImage = window.grab().toImage();
        QImage screenImage;
        const QRect area = window.geometry();  // client area, in screen coordinates
        if (QScreen* screen = window.screen())
            screenImage =
                screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        // Share of the screen pixels under the window that equal the widget's own
        // rendering: near 100 when the native window really was drawn on the screen.
        qsizetype same = 0;
        const QImage a = widgetImage.convertToFormat(QImage::Format_RGB32);
        const QImage b = screenImage.convertToFormat(QImage::Format_RGB32);
        if (!a.isNull() && a.size() == b.size()) {
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) same += a.pixel(x, y) == b.pixel(x, y);
        }
        const qsizetype total = qMax<qsizetype>(1, qsizetype(a.width()) * a.height());
        const QString report =
            QStringLiteral("platform=%1 style=%2 tls=%3 visible=%4 widget=%5x%6 screen-match=%7%\n")
                .arg(QGuiApplication::platformName(), app.style()->name(),
                     QSslSocket::availableBackends().join(QLatin1Char(',')),
                     window.isVisible() ? QStringLiteral("yes") : QStringLiteral("no"))
                .arg(widgetImage.width())
                .arg(widgetImage.height())
                .arg(100 * same / total);
        std::fputs(report.toUtf8().constData(), stdout);
        std::fflush(stdout);
        bool ok = !widgetImage.isNull() && window.isVisible();
        if (!outDir.isEmpty()) {
            QDir().mkpath(outDir);
            ok = widgetImage.save(outDir + QStringLiteral("/widget.png")) && ok;
            if (!screenImage.isNull()) screenImage.save(outDir + QStringLiteral("/screen.png"));
            QFile file(outDir + QStringLiteral("/report.txt"));
            if (file.open(QIODevice::WriteOnly)) file.write(report.toUtf8());
        }
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
