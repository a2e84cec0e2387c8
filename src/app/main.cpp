// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "startup_guard.h"
#include "termination_signals.h"
#include "ui/MyForm1.h"
#include "ui/font_warm_up.h"
#include "ui/translations.h"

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

// The program's own lines (context "main") in the operator's language, chosen at the start.
const Project4::Translations* said_in = nullptr;

QString say(const char* source) {
    return said_in ? said_in->text("main", source) : QString::fromUtf8(source);
}

void print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

void reportFailure(const char* what, const std::exception* e) {
    // The failure's own words (e->what()) come as the code that failed gave them.
    const QString why =
        e ? QString::fromLocal8Bit(e->what()) : say(QT_TRANSLATE_NOOP("main", "unknown error"));
    print(stderr, say(QT_TRANSLATE_NOOP("main", "tessaly: %1: %2")).arg(say(what), why) +
                      QLatin1Char('\n'));
}

// --help and --version are answered before anything needs a display; every other argument is
// ignored. Returns whether one of them was answered.
bool answerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            print(stdout,
                  say(QT_TRANSLATE_NOOP(
                      "main",
                      "Usage: tessaly [--help | --version]\n"
                      "Control panel for Yaesu FT-857 and FT-817 transceivers: opens its window "
                      "on\n"
                      "the desktop, where you pick the CAT cable's serial port and baud rate, "
                      "press\n"
                      "Open and send the radio its commands. Other arguments are ignored.\n"
                      "\n"
                      "  --help     show this text and exit\n"
                      "  --version  show the version and exit\n")));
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
        reportFailure(QT_TRANSLATE_NOOP("main", "the panel stopped"), &e);
    } catch (...) {
        window.Dispose();
        reportFailure(QT_TRANSLATE_NOOP("main", "the panel stopped"), nullptr);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The desktop's language, read before anything is said: the command line's answers and the
    // start-up failures speak it too.
    Project4::Translations translations(
        Project4::Translations::desktopLanguages(),
        Project4::Translations::foldersBeside(
            Project4::Translations::programFolder(argc > 0 ? argv[0] : nullptr)));
    said_in = &translations;
    if (answerCommandLine(argc, argv)) return 0;
    if (!hasDisplay()) {
        print(stderr, say(QT_TRANSLATE_NOOP("main",
                                            "tessaly: no display found. Tessaly is a desktop "
                                            "program: start it from a desktop session.")) +
                          QLatin1Char('\n'));
        return 1;
    }
    // The fonts' configuration is read while the toolkit connects to the display.
    Project4::FontWarmUp fonts;
    // The panel takes no command line, and Qt must not read one either.
    int qt_argc = argc > 0 ? 1 : 0;
    StartupGuard guard(
        [&translations](const char* source) { return translations.text("StartupGuard", source); });
    QApplication app(qt_argc, argv);
    guard.release();
    translations.install();
    fonts.wait();
    // Lets the desktop match the window to its menu entry and icon (Wayland in particular).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessaly"));

    std::unique_ptr<Project4::MyForm1> window;
    try {
        window = std::make_unique<Project4::MyForm1>();
    } catch (const std::exception& e) {
        reportFailure(QT_TRANSLATE_NOOP("main", "could not build the window"), &e);
        return 1;
    } catch (...) {
        reportFailure(QT_TRANSLATE_NOOP("main", "could not build the window"), nullptr);
        return 1;
    }
    return run(*window);
}
