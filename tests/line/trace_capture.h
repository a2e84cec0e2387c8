// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// The line's trace (tessaly.line) turned on while this stands, its lines kept in order instead
// of written; every other message goes on as before. One at a time.
class TraceCapture {
public:
    TraceCapture() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
        previous_ = qInstallMessageHandler(&TraceCapture::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("tessaly.line.debug=true"));
    }
    ~TraceCapture() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous_);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category != nullptr && std::strcmp(context.category, "tessaly.line") == 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(text.toStdString());
        } else if (previous_) {
            previous_(type, context, text);
        }
    }

    static inline std::mutex mutex_;
    static inline std::vector<std::string> lines_;
    static inline QtMessageHandler previous_ = nullptr;
};
