// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace Project4 {

namespace {

// "de-DE" -> {"de_DE", "de"}; "ja-Jpan-JP" -> {"ja_Jpan_JP", "ja"}.
QStringList candidates(const QString& language) {
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut > 0) names << name.left(cut);
    return names;
}

// Loads exactly `folder`/`name`.qm: QTranslator's own search would also take a file of a wider
// name (tessaly.qm for tessaly_de.qm).
bool loadExactly(QTranslator& translator, const QString& folder, const QString& name) {
    const QString file = QDir(folder).filePath(name + QStringLiteral(".qm"));
    return QFileInfo::exists(file) && translator.load(file);
}

bool isEnglishOrC(const QString& language) {
    const QString lower = language.toLower();
    return lower == QLatin1String("c") || lower == QLatin1String("posix") ||
           lower == QLatin1String("en") || lower.startsWith(QLatin1String("en-")) ||
           lower.startsWith(QLatin1String("en_"));
}

// The C locale by name: "C", "POSIX", "C.UTF-8".
bool isCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

}  // namespace

Translations::Translations(const QStringList& languages, const QStringList& folders) {
    for (const QString& language : languages) {
        if (isEnglishOrC(language)) return;
        for (const QString& name : candidates(language)) {
            for (const QString& folder : folders) {
                if (!loadExactly(panel_, folder, QStringLiteral("tessaly_") + name)) continue;
                language_ = name;
                // Beside the panel's first: a Windows install carries Qt's own there, and its Qt,
                // found from the DLLs' folder, has no translations folder of its own.
                const QStringList qt_folders{folder,
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
                for (const QString& qt_folder : qt_folders) {
                    for (const QString& qt_name : candidates(language)) {
                        if (loadExactly(qt_, qt_folder, QStringLiteral("qtbase_") + qt_name)) {
                            return;
                        }
                    }
                }
                return;
            }
        }
    }
}

Translations::~Translations() {
    // An application object that has gone took its list of translations with it.
    if (!installed_ || !QCoreApplication::instance()) return;
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&panel_);
}

QString Translations::text(const char* context, const char* source) const {
    const QString translated = panel_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void Translations::install() {
    if (installed_ || language_.isEmpty()) return;
    installed_ = true;
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
    // Installed last, looked at first.
    QCoreApplication::installTranslator(&panel_);
}

QStringList Translations::desktopLanguages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty()) continue;
        if (isCLocale(value)) return {QStringLiteral("C")};
        break;
    }
    return QLocale::system().uiLanguages();
}

QStringList Translations::foldersBeside(const QString& program_folder) {
    const QDir dir(program_folder);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/tessaly/translations")))};
}

}  // namespace Project4
