// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace Project4 {

namespace {

// "de-DE" -> {"de_DE", "de"}; "ja-Jpan-JP" -> {"ja_Jpan_JP", "ja"}; nothing for a name that is
// not letters, digits, '-' and '_' (a name from the command line never names another folder).
QStringList candidates(const QString& language) {
    static const QRegularExpression code(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!code.match(language).hasMatch()) return {};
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

const QString kPrefix = QStringLiteral("tessaly_");

}  // namespace

Translations::Translations(const QStringList& languages, const QStringList& folders) {
    // The panel's translation of `language` with Qt's own beside it; false where there is none.
    const auto load = [&](const QString& language) {
        for (const QString& name : candidates(language)) {
            for (const QString& folder : folders) {
                if (!loadExactly(panel_, folder, kPrefix + name)) continue;
                language_ = name;
                // Beside the panel's first: a Windows install carries Qt's own there, and its Qt,
                // found from the DLLs' folder, has no translations folder of its own.
                const QStringList qt_folders{folder,
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
                for (const QString& qt_folder : qt_folders) {
                    for (const QString& qt_name : candidates(language)) {
                        if (loadExactly(qt_, qt_folder, QStringLiteral("qtbase_") + qt_name)) {
                            return true;
                        }
                    }
                }
                return true;
            }
        }
        return false;
    };
    for (const QString& language : languages) {
        if (isEnglishOrC(language)) {
            taken_ = true;
            break;
        }
        if (load(language)) {
            taken_ = true;
            return;
        }
    }
    // English: the texts as written, and the plural forms of those that count something.
    for (const QString& folder : folders) {
        if (loadExactly(panel_, folder, kPrefix + QStringLiteral("en"))) break;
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
    if (installed_ || panel_.isEmpty()) return;
    installed_ = true;
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
    // Installed last, looked at first.
    QCoreApplication::installTranslator(&panel_);
}

QStringList Translations::available(const QStringList& folders) {
    QStringList languages;
    for (const QString& folder : folders) {
        for (const QString& file :
             QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files)) {
            const QString language = file.mid(kPrefix.size(), file.size() - kPrefix.size() - 3);
            if (language != QLatin1String("en") && !languages.contains(language)) {
                languages << language;
            }
        }
    }
    languages.sort();
    languages.prepend(QStringLiteral("en"));
    return languages;
}

QStringList Translations::foldersBeside(const QString& program_folder) {
    const QDir dir(program_folder);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/tessaly/translations")))};
}

}  // namespace Project4
