// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <QStringList>

#include "ui/translations.h"

namespace Project4 {

namespace {

// The C locale by name: "C", "POSIX", "C.UTF-8".
bool isCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

// "de_DE.UTF-8@euro" -> "de_DE": a locale's name without its character set and modifier.
QString languageOf(const QString& name) {
    qsizetype end = name.size();
    for (const QChar stop : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = name.indexOf(stop);
        if (at >= 0 && at < end) end = at;
    }
    return name.left(end);
}

}  // namespace

QStringList Translations::desktopLanguages() {
    // The locale of messages as the C library takes it: the first of these that is set.
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) break;
    }
    if (locale.isEmpty() || isCLocale(locale)) return {QStringLiteral("C")};
    QStringList languages;
    for (const QString& entry :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        languages << languageOf(entry);
    }
    if (languages.isEmpty()) languages << languageOf(locale);
    return languages;
}

}  // namespace Project4
