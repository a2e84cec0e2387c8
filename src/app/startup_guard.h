// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Stands between Qt and standard error while the application object is built. Where the window
// cannot be shown (no display, a display that does not answer, no usable platform plugin) Qt
// prints several lines and aborts with a core dump; under the guard the program prints one line
// instead, "tessaly: " and what is wrong and what to do, and exits with status 1. What Qt says
// during a start that succeeds reaches standard error unchanged once the guard is released.
// One guard at a time; it is meant for the few lines in main that build the application.
class StartupGuard {
public:
    // A text of the line in the operator's language: its English source (context
    // "StartupGuard") in, the translation out.
    using Say = std::function<QString(const char* source)>;

    // Without `say` the line is in English.
    explicit StartupGuard(Say say = {});
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

    // The application object stands: gives standard error back to Qt's own handler and passes
    // on what was held back. Called again, or by the destructor, it does nothing.
    void release();

private:
    struct Held {
        QtMsgType type;
        int line;
        std::string file, function, category, text;
        bool has_file, has_function, has_category;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::mutex mutex_;
    std::vector<Held> held_;
    QtMessageHandler previous_ = nullptr;
    Say say_;
    bool released_ = false;
};
