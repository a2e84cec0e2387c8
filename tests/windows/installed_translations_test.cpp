// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program's translations, where the panel looks for them from its own folder: its
// texts and Qt's own (the buttons of the standard dialogs) in each shipped language. The folder
// is the silent install's, given by scripts/windows.sh (TESSALY_TEST_INSTALLED); without it the
// case is skipped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "com_port.h"
#include "ui/translations.h"

namespace {

using Project4::Translations;

// The desktop's languages as Windows gives them, and what the panel and Qt then say.
struct Spoken {
    QStringList languages;
    const char* language;
    const char* open;    // the window's Open button
    const char* cancel;  // Qt's own Cancel
};

const Spoken kSpoken[] = {
    {{"de-DE", "de"}, "de", "Öffnen", "Abbrechen"},
    {{"fr-FR", "fr"}, "fr", "Ouvrir", "Annuler"},
    {{"ja-JP", "ja"}, "ja", "開く", "キャンセル"},
    {{"de-AT", "de"}, "de", "Öffnen", "Abbrechen"},
};

TEST(InstalledTranslations, ThePanelAndQtSpeakEachShippedLanguage) {
    const char* installed = std::getenv("TESSALY_TEST_INSTALLED");
    if (!installed) GTEST_SKIP() << "no installed program given (TESSALY_TEST_INSTALLED)";
    int argc = 1;
    char name[] = "installed_translations_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (const auto& [languages, language, open, cancel] : kSpoken) {
        Translations translations(languages,
                                  Translations::foldersBeside(QString::fromLocal8Bit(installed)));
        EXPECT_EQ(translations.language(), QString::fromLatin1(language));
        EXPECT_TRUE(translations.hasQtTranslation()) << language;
        translations.install();
        EXPECT_EQ(translations.text("MyForm1", "Open"), QString::fromUtf8(open));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(cancel));
    }
}

}  // namespace
