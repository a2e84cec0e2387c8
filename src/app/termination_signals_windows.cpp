// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <utility>

#include "termination_signals.h"

namespace {

// How long the console's handler keeps the system from ending the process while the window
// closes: Windows gives a handler of a closing console about 5 s in all.
constexpr DWORD kCloseWaitMs = 4000;

}  // namespace

struct TerminationSignals::Watch {
    std::function<void()> on_signal;
    bool called = false;
    // Set on the event loop's thread once on_signal has returned; the console's handler, on a
    // thread of its own, waits for it.
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    QMetaObject::Connection about_to_quit;

    // On the event loop's thread.
    void end() {
        if (!called) {
            called = true;
            on_signal();
        }
        if (done) SetEvent(done);
    }

    static std::atomic<Watch*> current;
    static BOOL WINAPI onConsoleEvent(DWORD event);
};

std::atomic<TerminationSignals::Watch*> TerminationSignals::Watch::current{nullptr};

BOOL WINAPI TerminationSignals::Watch::onConsoleEvent(DWORD event) {
    Watch* watch = current.load();
    QCoreApplication* app = QCoreApplication::instance();
    if (watch == nullptr || app == nullptr) return FALSE;
    // A second Ctrl+C takes the default course: it ends a panel that is stuck.
    SetConsoleCtrlHandler(&Watch::onConsoleEvent, FALSE);
    QMetaObject::invokeMethod(
        app, [watch] { watch->end(); }, Qt::QueuedConnection);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // The console is closing or the session ends: once this returns the process is ended, so
    // the port is released first.
    if (watch->done) WaitForSingleObject(watch->done, kCloseWaitMs);
    return TRUE;
}

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : watch_(std::make_unique<Watch>()) {
    watch_->on_signal = std::move(on_signal);
    Watch* watch = watch_.get();
    Watch::current.store(watch);
    SetConsoleCtrlHandler(&Watch::onConsoleEvent, TRUE);
    // The session's end reaches the window (WM_ENDSESSION), where Qt says aboutToQuit just
    // before the system ends the process.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        watch_->about_to_quit =
            QObject::connect(app, &QCoreApplication::aboutToQuit, [watch] { watch->end(); });
    }
}

TerminationSignals::~TerminationSignals() {
    SetConsoleCtrlHandler(&Watch::onConsoleEvent, FALSE);
    Watch::current.store(nullptr);
    QObject::disconnect(watch_->about_to_quit);
    if (watch_->done) CloseHandle(watch_->done);
}
