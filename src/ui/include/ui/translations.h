// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace Project4 {

// The panel's texts and Qt's own (the buttons of its standard dialogs, the text boxes' menus) in
// the operator's language. Of the languages asked for, in order, the first that is English (the
// texts as written) or that the panel has a translation for is taken; Qt's own translation of
// that language (qtbase_<language>.qm) is loaded beside the panel's where Qt has one: from the
// folder the panel's came from, else from Qt's translations folder. In English the panel's
// tessaly_en.qm gives the texts that count something their English plural forms.
class Translations {
public:
    // `languages` as QLocale::uiLanguages() or the desktop's variables give them ("de-DE", "de",
    // "ja_JP", "C"); `folders`: where tessaly_<language>.qm are looked for, in order. Loading
    // needs no application object, so that the command line can be answered before one exists.
    Translations(const QStringList& languages, const QStringList& folders);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language taken ("de", "ja", "pt_BR"); empty when the texts stay in English.
    const QString& language() const { return language_; }
    // Whether one of `languages` was taken: English, or one the panel has a translation for.
    // When none was, the texts stay in English too.
    bool taken() const { return taken_; }
    // Whether Qt's own translation of that language was found too.
    bool hasQtTranslation() const { return !qt_.isEmpty(); }

    // `source` of `context` in that language, as it stands where the translation lacks it; also
    // before the application object exists.
    QString text(const char* context, const char* source) const;

    // Makes the translations the application's (which must exist by now), so that
    // QCoreApplication::translate() and Qt's dialogs speak the language; taken out again when
    // this is destroyed (which may come after the application object).
    void install();

    // The desktop's languages, most wanted first. On Linux and the other Unix desktops as gettext
    // reads them: under the C (or POSIX) locale only "C", whatever LANGUAGE says; else the
    // languages LANGUAGE lists, or where it is empty the one of the locale (LC_ALL, else
    // LC_MESSAGES, else LANG; none set is the C locale). On Windows the display languages
    // (Settings > Time & language) in their order.
    static QStringList desktopLanguages();

    // The languages the panel speaks with the translations in `folders`: "en" first, then each
    // of which a tessaly_<language>.qm lies there, in alphabetical order.
    static QStringList available(const QStringList& folders);

    // Where the panel's translations lie for the program in `program_folder`: translations/
    // beside it (the build tree), then ../share/tessaly/translations (as installed).
    static QStringList foldersBeside(const QString& program_folder);

private:
    QTranslator panel_;
    QTranslator qt_;
    QString language_;
    bool taken_ = false;
    bool installed_ = false;
};

}  // namespace Project4
