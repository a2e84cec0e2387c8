// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/output.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace trace {
namespace {

// Puts a handler in Qt's message path that writes trace messages as whole lines to a file or
// standard error and passes the others on. start() chooses the target, writes the first line and
// installs a filter that switches debug messages on; later lines come through handle(), so
// install() must have run as well.
constexpr char kPrefix[] = "tessaly.";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;

// Messages may come from any thread; one line is written whole before the next.
std::mutex writing;
QtMessageHandler previous_handler = nullptr;
QLoggingCategory::CategoryFilter previous_filter = nullptr;
std::unique_ptr<QFile> trace_file;  // none: standard error

bool isTrace(const char* category) {
    return category != nullptr && std::strncmp(category, kPrefix, kPrefixLength) == 0;
}

// Under `writing`.
void writeLine(const QString& text) {
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ")) + text +
        QLatin1Char('\n');
    if (trace_file) {
        trace_file->write(line.toUtf8());
        // Flushed at every line, so that a sudden end of the program leaves no finished line in
        // its buffer.
        trace_file->flush();
        return;
    }
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Passed on before the lock is taken, so the previous handler never runs while `writing` is
    // held.
    if (!isTrace(context.category)) {
        if (previous_handler) {
            previous_handler(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n",
                         qFormatLogMessage(type, context, text).toLocal8Bit().constData());
        }
        return;
    }
    const std::lock_guard lock(writing);
    // Skips the 8 characters of the prefix: "tessaly.line" is written as "line: ".
    writeLine(QLatin1String(context.category + kPrefixLength) + QLatin1String(": ") + text);
}

void turnTraceOn(QLoggingCategory* category) {
    // The earlier filter goes first, so that its rules still decide other categories but cannot
    // switch a trace category off again.
    if (previous_filter) previous_filter(category);
    if (isTrace(category->categoryName())) category->setEnabled(QtDebugMsg, true);
}

}  // namespace

void install() { previous_handler = qInstallMessageHandler(&handle); }

bool start(const QString& file, const QString& first_line, QString* error) {
    {
        // One lock spans the change of target and the first line, so no other thread's message
        // gets in between.
        const std::lock_guard lock(writing);
        if (!file.isEmpty()) {
            auto opened = std::make_unique<QFile>(file);
            if (!opened->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                if (error) *error = opened->errorString();
                return false;
            }
            trace_file = std::move(opened);
        }
        writeLine(first_line);
    }
    previous_filter = QLoggingCategory::installFilter(&turnTraceOn);
    return true;
}

}  // namespace trace
