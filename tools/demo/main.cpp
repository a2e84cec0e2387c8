// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-demo: the real panel window, offscreen unless QT_QPA_PLATFORM says otherwise, worked
// by text commands on standard input (see panel_driver.h). For the run script on a machine
// without a display and for the end-to-end tests; not installed.
//   tessaly-demo [--trace FILE]   with the trace on, added to the end of FILE, as the panel's
//                                 own --trace FILE writes it
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "panel_driver.h"
#include "trace/output.h"
#include "ui/MyForm1.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    trace::install();
    if (argc == 3 && std::strcmp(argv[1], "--trace") == 0) {
        QString why;
        if (!trace::start(QString::fromLocal8Bit(argv[2]),
                          QStringLiteral("tessaly-demo: trace started"), &why)) {
            std::fprintf(stderr, "tessaly-demo: cannot write the trace to %s: %s\n", argv[2],
                         why.toLocal8Bit().constData());
            return 2;
        }
    }
    // Commands come on standard input; Qt reads no command line.
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    Project4::MyForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "tessaly-demo: the window did not come up\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    PanelDriver driver(window);
    std::string line;
    while (std::getline(std::cin, line)) {
        PanelDriver::Reply reply{false, {}};
        try {
            reply = driver.run(line);
        } catch (const std::exception& e) {
            reply = {false, QString::fromUtf8(e.what())};
        }
        QCoreApplication::processEvents();
        if (reply.quit) break;
        if (!reply.silent) {
            reply.text.replace(QLatin1Char('\n'), QLatin1Char(' '));  // one line each
            // Written whole: a typed text may hold a NUL.
            const QByteArray text = reply.text.toUtf8();
            std::printf("%s%s", reply.ok ? "ok" : "error", text.isEmpty() ? "" : " ");
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
