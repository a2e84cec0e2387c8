// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_guard.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <utility>

#include "console.h"

namespace {

// Qt's handler takes no context of ours; messages may come from any thread.
std::atomic<StartupGuard*> active_guard = nullptr;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isSet(const char* name) { return std::getenv(name) != nullptr; }

// The plugin names in Qt's messages of one kind, in order, each once.
std::vector<std::string> pluginsIn(const std::vector<std::string>& messages,
                                   const std::regex& pattern) {
    std::vector<std::string> names;
    for (const std::string& message : messages) {
        std::smatch match;
        if (std::regex_search(message, match, pattern)) {
            const std::string name = match[1];
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

// The one line for a start that failed, from what Qt said on the way (its messages in order, the
// fatal one last) and the environment it read, each part said through `say`.
std::string explainFailedStart(const std::vector<std::string>& messages,
                               const StartupGuard::Say& say) {
    static const std::regex not_found(R"(Could not find the Qt platform plugin \"([^\"]*)\")");
    static const std::regex not_loaded(R"(Could not load the Qt platform plugin \"([^\"]*)\")");
    static const std::regex no_display("could not connect to display");
    static const std::regex no_compositor("Failed to create wl_display");
    static const std::regex available(R"(Available platform plugins are: ([^\n]*?)\.?\s*$)");

    const auto text = [&say](const char* source) {
        return say ? say(source) : QString::fromUtf8(source);
    };
    const std::string chosen = environment("QT_QPA_PLATFORM");
    const auto named_by_user = [&](const std::string& plugin) {
        return !chosen.empty() && chosen.find(plugin) != std::string::npos;
    };
    bool display_failed = false;
    bool compositor_failed = false;
    std::string offered;
    for (const std::string& message : messages) {
        display_failed = display_failed || std::regex_search(message, no_display);
        compositor_failed = compositor_failed || std::regex_search(message, no_compositor);
        std::smatch match;
        if (std::regex_search(message, match, available)) offered = match[1];
    }

    QStringList wrong;
    QStringList to_do;
    const auto advise = [&to_do](const QString& step) {
        if (!to_do.contains(step)) to_do.push_back(step);
    };
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    for (const std::string& plugin : pluginsIn(messages, not_found)) {
        if (named_by_user(plugin)) {
            wrong.push_back(
                text(QT_TRANSLATE_NOOP("StartupGuard",
                                       "QT_QPA_PLATFORM names the platform plugin \"%1\", which "
                                       "is not installed"))
                    .arg(q(plugin)));
            advise(offered.empty()
                       ? text(QT_TRANSLATE_NOOP("StartupGuard", "unset QT_QPA_PLATFORM"))
                       : text(QT_TRANSLATE_NOOP("StartupGuard",
                                                "unset QT_QPA_PLATFORM or set it to one of: %1"))
                             .arg(q(offered)));
        } else if (plugin == "wayland") {
            wrong.push_back(
                text(QT_TRANSLATE_NOOP("StartupGuard", "Qt's Wayland support is not installed")));
            advise(text(QT_TRANSLATE_NOOP("StartupGuard",
                                          "install Qt's Wayland support (Debian: qt6-wayland)")));
        } else {
            wrong.push_back(
                text(QT_TRANSLATE_NOOP("StartupGuard",
                                       "the Qt platform plugin \"%1\" is not installed"))
                    .arg(q(plugin)));
            advise(text(QT_TRANSLATE_NOOP(
                "StartupGuard", "reinstall Qt's platform plugins (Debian: qt6-qpa-plugins)")));
        }
    }
    if (compositor_failed) {
        wrong.push_back(
            text(QT_TRANSLATE_NOOP("StartupGuard", "the Wayland display \"%1\" does not answer"))
                .arg(q(environment("WAYLAND_DISPLAY"))));
        advise(text(QT_TRANSLATE_NOOP("StartupGuard",
                                      "start Tessaly inside the running desktop session, whose "
                                      "display WAYLAND_DISPLAY names")));
    }
    if (display_failed) {
        const std::string display = environment("DISPLAY");
        wrong.push_back(
            !isSet("DISPLAY")
                ? text(QT_TRANSLATE_NOOP("StartupGuard", "no X display is set (DISPLAY)"))
            : display.empty()
                ? text(QT_TRANSLATE_NOOP("StartupGuard", "DISPLAY is set but empty"))
                : text(QT_TRANSLATE_NOOP("StartupGuard", "the X display \"%1\" does not answer"))
                      .arg(q(display)));
        advise(text(QT_TRANSLATE_NOOP("StartupGuard",
                                      "start Tessaly from a desktop session, or set DISPLAY to a "
                                      "running X server (over ssh, connect with ssh -X)")));
    }
    for (const std::string& plugin : pluginsIn(messages, not_loaded)) {
        if ((plugin == "xcb" && display_failed) || (plugin == "wayland" && compositor_failed)) {
            continue;  // said above
        }
        wrong.push_back(text(QT_TRANSLATE_NOOP("StartupGuard",
                                               "the Qt platform plugin \"%1\" could not be loaded"))
                            .arg(q(plugin)));
        advise(text(QT_TRANSLATE_NOOP("StartupGuard",
                                      "reinstall Qt's platform plugins (Debian: qt6-qpa-plugins); "
                                      "QT_DEBUG_PLUGINS=1 shows why")));
    }
    if (wrong.empty()) {
        // Something else Qt could not live with; its own first line says what.
        if (messages.empty()) {
            wrong.push_back(
                text(QT_TRANSLATE_NOOP("StartupGuard", "the window system could not be started")));
        } else {
            wrong.push_back(q(messages.back().substr(0, messages.back().find('\n'))));
        }
        advise(text(QT_TRANSLATE_NOOP("StartupGuard", "start Tessaly from a desktop session")));
    }
    //: Joins two pieces of advice, each of which would help on its own.
    QString advice = to_do.join(text(QT_TRANSLATE_NOOP("StartupGuard", "; or ")));
    if (!advice.isEmpty()) advice[0] = advice[0].toUpper();
    return text(QT_TRANSLATE_NOOP("StartupGuard", "tessaly: cannot show the window: %1. %2."))
        .arg(wrong.join(QStringLiteral("; ")), advice)
        .toStdString();
}

}  // namespace

StartupGuard::StartupGuard(Say say) : say_(std::move(say)) {
    active_guard = this;
    previous_ = qInstallMessageHandler(&StartupGuard::handle);
}

StartupGuard::~StartupGuard() { release(); }

void StartupGuard::release() {
    std::vector<Held> held;
    {
        const std::lock_guard lock(mutex_);
        if (released_) return;
        released_ = true;
        qInstallMessageHandler(previous_);
        active_guard = nullptr;
        held.swap(held_);
    }
    for (const Held& m : held) {
        const QMessageLogContext context(m.has_file ? m.file.c_str() : nullptr, m.line,
                                         m.has_function ? m.function.c_str() : nullptr,
                                         m.has_category ? m.category.c_str() : nullptr);
        if (previous_) {
            previous_(m.type, context, QString::fromStdString(m.text));
        } else {
            writeText(stderr, m.text + '\n');
        }
    }
}

void StartupGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartupGuard* guard = active_guard;
    if (!guard) return;
    std::unique_lock lock(guard->mutex_);
    guard->held_.push_back(Held{type, context.line, context.file ? context.file : "",
                                context.function ? context.function : "",
                                context.category ? context.category : "", text.toStdString(),
                                context.file != nullptr, context.function != nullptr,
                                context.category != nullptr});
    if (type != QtFatalMsg) return;

    // Qt aborts once this returns; end first, with the one line. The half-built application is
    // left to the system, as an abort would: nothing of it is worth running destructors for.
    std::vector<std::string> messages;
    for (const Held& m : guard->held_) messages.push_back(m.text);
    lock.unlock();
    const std::string line = explainFailedStart(messages, guard->say_);
    writeText(stderr, line + '\n');
    std::_Exit(1);
}
