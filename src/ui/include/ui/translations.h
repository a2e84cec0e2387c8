// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace Project4 {

// The panel's texts and Qt's own (the buttons of its standard dialogs, the text boxes' menus) in
// the operator's language. Of the desktop's languages, in its order of preference, the first
// that is English (the texts as written) or that the panel has a translation for is taken; Qt's
// own translation of that language (qtbase_<language>.qm) is loaded beside the panel's where Qt
// has one: from the folder the panel's came from, else from Qt's translations folder.
class Translations {
public:
    // `languages` as QLocale::uiLanguages() gives them ("de-DE", "de", "ja-JP", "C");
    // `folders`: where tessaly_<language>.qm are looked for, in order. Loading needs no
    // application object, so that the command line can be answered before one exists.
    Translations(const QStringList& languages, const QStringList& folders);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language taken ("de", "ja", "pt_BR"); empty when the texts stay in English.
    const QString& language() const { return language_; }
    // Whether Qt's own translation of that language was found too.
    bool hasQtTranslation() const { return !qt_.isEmpty(); }

    // `source` of `context` in that language, as it stands where the translation lacks it; also
    // before the application object exists.
    QString text(const char* context, const char* source) const;

    // Makes the translations the application's (which must exist by now), so that
    // QCoreApplication::translate() and Qt's dialogs speak the language; taken out again when
    // this is destroyed (which may come after the application object).
    void install();

    // The desktop's languages: QLocale::system().uiLanguages(), except that under the C (or
    // POSIX) locale the texts stay in English whatever LANGUAGE says, as gettext has it.
    static QStringList desktopLanguages();

    // Where the panel's translations lie for the program in `program_folder`: translations/
    // beside it (the build tree), then ../share/tessaly/translations (as installed).
    static QStringList foldersBeside(const QString& program_folder);

private:
    QTranslator panel_;
    QTranslator qt_;
    QString language_;
    bool installed_ = false;
};

}  // namespace Project4
