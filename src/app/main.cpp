// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "console.h"
#include "startup_guard.h"
#include "termination_signals.h"
#include "ui/MyForm1.h"
#include "ui/font_warm_up.h"

namespace {

bool hasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Without one Qt aborts with a core dump; say plainly what is missing instead.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void reportFailure(const char* what, const std::exception* e) {
    std::fprintf(stderr, "tessaly: %s: %s\n", what, e ? e->what() : "unknown error");
}

// --help and --version are answered before anything needs a display; every other argument is
// ignored. Returns whether one of them was answered.
bool answerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf(
                "Usage: tessaly [--help | --version]\n"
                "Control panel for Yaesu FT-857 and FT-817 transceivers: opens its window on\n"
                "the desktop, where you pick the CAT cable's serial port and baud rate, press\n"
                "Open and send the radio its commands. Other arguments are ignored.\n"
                "\n"
                "  --help     show this text and exit\n"
                "  --version  show the version and exit\n");
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tessaly %s\n", TESSALY_VERSION);
            return true;
        }
    }
    return false;
}

// Runs the window until it closes (File > Exit, the close button, or a termination signal, which
// takes the same way as File > Exit). The window is released on every way out, which closes the
// serial port, so the radio's line is free when the process ends.
int run(Project4::MyForm1& window) {
    try {
        const TerminationSignals termination([&window] { window.Exit(); });
        window.show();
        const int status = QApplication::exec();
        window.Dispose();
        return status;
    } catch (const std::exception& e) {
        window.Dispose();
        reportFailure("the panel stopped", &e);
    } catch (...) {
        window.Dispose();
        reportFailure("the panel stopped", nullptr);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    useStartingConsole();
    if (answerCommandLine(argc, argv)) return 0;
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "tessaly: no display found. Tessaly is a desktop program: start it from a "
                     "desktop session.\n");
        return 1;
    }
    // The fonts' configuration is read while the toolkit connects to the display.
    Project4::FontWarmUp fonts;
    // The panel takes no command line, and Qt must not read one either.
    int qt_argc = argc > 0 ? 1 : 0;
    StartupGuard guard;
    QApplication app(qt_argc, argv);
    guard.release();
    fonts.wait();
    // Lets the desktop match the window to its menu entry and icon (Wayland in particular).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessaly"));

    std::unique_ptr<Project4::MyForm1> window;
    try {
        window = std::make_unique<Project4::MyForm1>();
    } catch (const std::exception& e) {
        reportFailure("could not build the window", &e);
        return 1;
    } catch (...) {
        reportFailure("could not build the window", nullptr);
        return 1;
    }
    return run(*window);
}
