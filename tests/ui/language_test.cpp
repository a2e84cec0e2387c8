// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the operator's language: which of the desktop's languages is taken, the window's
// texts and the status box's reports in German and in Japanese beside the English ones, Qt's own
// dialog texts with them, and the frames on the line the same in every language.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "ui/translations.h"
#include "window_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Project4::Translations;

const QStringList kFolders{QStringLiteral(TESSALY_TRANSLATIONS_DIR)};

// The languages asked for in their order, the one the panel speaks ("" English) and whether one
// of them was taken (English counts as one the panel has).
struct Choice {
    QStringList languages;
    const char* taken;
    bool chosen;
};

const Choice kChoices[] = {
    {{"de-DE", "de-Latn-DE", "de"}, "de", true},
    {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja", true},
    {{"pl"}, "pl", true},
    {{"de_AT"}, "de", true},
    // English first: the texts as written, even with a translation further down the list.
    {{"en-GB", "en-Latn-GB", "de", "de-DE"}, "", true},
    {{"C"}, "", true},
    // A language without a translation gives way to the next one asked for.
    {{"pt-BR", "pt", "fr-FR", "fr"}, "fr", true},
    {{"nl-NL", "nl"}, "", false},
    {{}, "", false},
    // Only a language's name: nothing that reaches into another folder.
    {{"../translations/tessaly_de", "de/../de"}, "", false},
};

TEST(Translations, TakesTheFirstOfTheLanguagesAskedForThatIsEnglishOrShipped) {
    for (const auto& [languages, taken, chosen] : kChoices) {
        const Translations translations(languages, kFolders);
        EXPECT_EQ(translations.language(), QString::fromLatin1(taken))
            << languages.join(' ').toStdString();
        EXPECT_EQ(translations.taken(), chosen) << languages.join(' ').toStdString();
    }
}

TEST(Translations, AvailableAreEnglishAndEveryShippedLanguage) {
    QStringList shipped = QStringLiteral(TESSALY_LANGUAGES).split(QLatin1Char(' '));
    shipped.sort();
    EXPECT_EQ(Translations::available(kFolders), QStringList{QStringLiteral("en")} + shipped);
    EXPECT_EQ(Translations::available({QStringLiteral("/nonexistent")}),
              QStringList{QStringLiteral("en")});
}

// The locale's variables as set, nullptr for one that is not set, and the desktop's languages
// they give, as gettext reads them.
struct Desktop {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    QStringList languages;
};

const QStringList kC{QStringLiteral("C")};

const Desktop kDesktops[] = {
    {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE"}},
    // LANGUAGE first, whatever the locale names (as Ubuntu sessions set it)...
    {"en_US:en", nullptr, nullptr, "de_DE.UTF-8", {"en_US", "en"}},
    {"fr:de", nullptr, nullptr, "ja_JP.UTF-8", {"fr", "de"}},
    {"nl::de_DE.UTF-8", nullptr, nullptr, "ja_JP.UTF-8", {"nl", "de_DE"}},
    {"", nullptr, nullptr, "pl_PL.UTF-8", {"pl_PL"}},
    // ...the locale where LANGUAGE is empty or not set: LC_ALL, else LC_MESSAGES, else LANG...
    {nullptr, "ja_JP.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8", {"ja_JP"}},
    {nullptr, nullptr, "pl_PL.UTF-8", "de_DE.UTF-8", {"pl_PL"}},
    {nullptr, "", "", "sr_RS.UTF-8@latin", {"sr_RS"}},
    // ...and under the C locale (none set is C too) English whatever LANGUAGE says.
    {"de:ja", "C", nullptr, "de_DE.UTF-8", kC},
    {"de:ja", "POSIX", nullptr, nullptr, kC},
    {"de:ja", "C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", kC},
    {"de:ja", nullptr, "C", "ja_JP.UTF-8", kC},
    {"de:ja", nullptr, nullptr, "C.UTF-8", kC},
    {"de:ja", "", "", "C", kC},
    {"de:ja", nullptr, nullptr, nullptr, kC},
};

TEST(Translations, DesktopLanguagesAreReadAsGettextReadsThem) {
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QByteArray saved[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) saved[i] = qgetenv(names[i]);
    const auto set = [](const char* name, const char* value) {
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    };
    for (const auto& [language, lc_all, lc_messages, lang, languages] : kDesktops) {
        set("LANGUAGE", language);
        set("LC_ALL", lc_all);
        set("LC_MESSAGES", lc_messages);
        set("LANG", lang);
        EXPECT_EQ(Translations::desktopLanguages(), languages)
            << (language ? language : "-") << " " << (lc_all ? lc_all : "-") << " "
            << (lc_messages ? lc_messages : "-") << " " << (lang ? lang : "-");
    }
    for (std::size_t i = 0; i < std::size(names); ++i) {
        set(names[i], saved[i].isNull() ? nullptr : saved[i].constData());
    }
}

// A text that counts something takes the plural form of the count in each language, English's
// from the panel's English file.
struct Counted {
    const char* language;
    int count;
    const char* starts;
};

const Counted kCounted[] = {
    {"en", 1, "1 process of another user could not be checked: it may"},
    {"en", 2, "2 processes of other users could not be checked: one of them may"},
    {"de", 1, "1 Prozess eines anderen Benutzers konnte"},
    {"de", 3, "3 Prozesse anderer Benutzer konnten"},
    {"fr", 1, "1 processus d'un autre utilisateur n'a pas pu être vérifié"},
    {"fr", 2, "2 processus d'autres utilisateurs n'ont pas pu être vérifiés"},
    {"pl", 1, "nie udało się sprawdzić 1 procesu innego użytkownika"},
    {"pl", 3, "nie udało się sprawdzić 3 procesów innych użytkowników"},
    {"pl", 22, "nie udało się sprawdzić 22 procesów innych użytkowników"},
    {"ja", 1, "別のユーザーのプロセス 1 個を"},
    {"ja", 7, "別のユーザーのプロセス 7 個を"},
};

TEST(Translations, CountsTakeEachLanguagesPluralForms) {
    for (const auto& [language, count, starts] : kCounted) {
        Translations translations({QString::fromLatin1(language)}, kFolders);
        translations.install();
        const QString said = QCoreApplication::translate(
            "Line",
            "%n processes of other users could not be checked: one of them may have the port "
            "open too",
            nullptr, count);
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(starts)))
            << language << " " << count << ": " << said.toStdString();
    }
}

TEST(Translations, FoundBesideTheProgramInTheBuildTreeAndAsInstalled) {
    EXPECT_EQ(
        Translations::foldersBeside(QStringLiteral("/opt/tessaly/bin")),
        (QStringList{"/opt/tessaly/bin/translations", "/opt/tessaly/share/tessaly/translations"}));
}

// A folder laid out as the Windows install's translations/ (the panel's .qm files and Qt's own
// side by side), for a language Qt's own translations folder here has no file of: Esperanto,
// written as German, so that its texts can be told.
struct Beside {
    bool qt_file;  // whether Qt's own qtbase_eo.qm lies beside tessaly_eo.qm
    const char* cancel;
};

const Beside kBeside[] = {
    {true, "Abbrechen"},
    {false, "Cancel"},
};

TEST(Translations, QtsOwnAreTakenFromBesideThePanelsToo) {
    ASSERT_FALSE(QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                   .filePath(QStringLiteral("qtbase_eo.qm"))));
    for (const auto& [qt_file, cancel] : kBeside) {
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QDir(kFolders.front()).filePath(QStringLiteral("tessaly_de.qm")),
                                folder.filePath(QStringLiteral("tessaly_eo.qm"))));
        if (qt_file) {
            ASSERT_TRUE(QFile::copy(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                        .filePath(QStringLiteral("qtbase_de.qm")),
                                    folder.filePath(QStringLiteral("qtbase_eo.qm"))));
        }
        Translations translations({QStringLiteral("eo-001"), QStringLiteral("eo")},
                                  {QStringLiteral("/nonexistent"), folder.path()});
        EXPECT_EQ(translations.language(), QStringLiteral("eo"));
        EXPECT_EQ(translations.hasQtTranslation(), qt_file);
        translations.install();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromLatin1(cancel));
        EXPECT_EQ(translations.text("MyForm1", "Open"), QStringLiteral("Öffnen"));
    }
}

// The same texts in English, German and Japanese.
struct Said {
    const char* control;  // nullptr: the status box
    const char* english;
    const char* german;
    const char* japanese;
};

const Said kControls[] = {
    {"btnOpenComPort", "Open", "Öffnen", "開く"},
    {"btnCloseComPort", "Close", "Schließen", "閉じる"},
    {"label1", "Frequency:", "Frequenz:", "周波数:"},
    {"label2", "Mode:", "Modus:", "モード:"},
    {"label5", "Baud rate:", "Baudrate:", "通信速度:"},
    {"label6", "CAT settings:", "CAT-Optionen:", "CAT設定:"},
    {"btnRigSetFreq", "Set", "Einstellen", "セット"},
    {"btnRigUnlock", "Unlock", "Frei", "解除"},
    {"btnRigSplitOn", "Split ON", "Split EIN", "スプリット入"},
    // Names and numbers stay as they are.
    {"btnRigModeFm", "FM", "FM", "FM"},
    {"lblRigName", "FT-857 / FT-817", "FT-857 / FT-817", "FT-857 / FT-817"},
    {"radioBtnRigkHz", "kHz", "kHz", "kHz"},
};

class InLanguage : public testsupport::WindowTest,
                   public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        translations =
            std::make_unique<Translations>(QStringList{QString::fromLatin1(GetParam())}, kFolders);
        translations->install();
        testsupport::WindowTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        translations.reset();
    }

    // The column of this run's language.
    static QString inThisLanguage(const Said& said) {
        const QString language = QString::fromLatin1(GetParam());
        return QString::fromUtf8(language == "de"   ? said.german
                                 : language == "ja" ? said.japanese
                                                    : said.english);
    }

    std::unique_ptr<Translations> translations;
};

QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QString();
}

TEST_P(InLanguage, WindowSpeaksTheLanguage) {
    for (const Said& said : kControls) {
        EXPECT_EQ(textOf(control(said.control)), inThisLanguage(said)) << said.control;
    }
    EXPECT_EQ(control<QMenu>("fileToolStripMenuItem")->title(),
              inThisLanguage({nullptr, "File", "Datei", "ファイル"}));
    EXPECT_EQ(control<QAction>("aboutToolStripMenuItem")->text(),
              inThisLanguage({nullptr, "About", "Über", "バージョン情報"}));
    EXPECT_EQ(control("txtRigFreq")->accessibleName(),
              inThisLanguage({nullptr, "Frequency", "Frequenz", "周波数"}));
    EXPECT_EQ(form->windowTitle(), "Orbeck - Tessaly");
    // Qt's own texts (its dialogs' buttons) come in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              inThisLanguage({nullptr, "Cancel", "Abbrechen", "キャンセル"}));
}

TEST_P(InLanguage, FailuresAreReportedInTheLanguageAndFramesStayTheSame) {
    // A name of this case's own: Qt takes a port's lock file before it looks for the device, so
    // cases opening the same missing name at once would find it "busy".
    const QString missing = QStringLiteral("/dev/tessaly-no-such-port-%1-%2")
                                .arg(QString::fromLatin1(GetParam()))
                                .arg(QCoreApplication::applicationPid());
    typePort(missing);
    press("btnOpenComPort");
    EXPECT_EQ(status(), inThisLanguage({nullptr, "Can't open NAME: no such port",
                                        "NAME lässt sich nicht öffnen: diesen Port gibt es nicht",
                                        "NAME を開けません: そのポートはありません"})
                            .replace(QStringLiteral("NAME"), missing));
    press("btnRigModeFm");
    EXPECT_EQ(status(), inThisLanguage({nullptr, "Port Not Opened", "Port nicht geöffnet",
                                        "ポートが開いていません"}));

    openPty();
    EXPECT_EQ(status(), inThisLanguage({nullptr, "Port is openned", "Port ist geöffnet",
                                        "ポートを開きました"}));
    press("btnRigModeFm");
    EXPECT_EQ(pty->read(5), (Bytes{0x08, 0x00, 0x00, 0x00, 0x07}));
    typeFrequency(QStringLiteral("145.725"));
    press("btnRigSetFreq");
    EXPECT_EQ(status(), inThisLanguage({nullptr, "Frequency must be a whole number",
                                        "Die Frequenz muss eine ganze Zahl sein",
                                        "周波数は整数で入力してください"}));
    typeFrequency(QStringLiteral("7050"));
    press("btnRigSetFreq");
    EXPECT_EQ(pty->read(5), (Bytes{0x00, 0x70, 0x50, 0x00, 0x01}));
    EXPECT_EQ(status(), inThisLanguage({nullptr, "Port is openned", "Port ist geöffnet",
                                        "ポートを開きました"}))
        << "the failure gives way once a command goes out";
    EXPECT_TRUE(pty->drain().empty()) << "nothing beyond the two frames";
}

// A typed name that holds characters which steer, hide or break text: the panel's words around
// it stay as they are, in their order, and the name shows what was typed.
TEST_P(InLanguage, ATypedNameNeitherReordersNorHidesThePanelsWords) {
    const struct {
        const char* typed;  // after the name of a missing port
        const char* shown;
    } cases[] = {
        {"\u202E:1.0.0.721//:dltcgir", "\\u202E:1.0.0.721//:dltcgir"},
        {"\u200F", "\\u200F"},
        {"\u2069 and after", "\\u2069 and after"},
        {"\n2",
         "\u240A"
         "2"},
        {"\x1B[8m", "\u241B[8m"},
    };
    // No key types these: they come as an input method commits them.
    const auto type = [this](const QString& text) {
        typePort(QString());
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(control<QComboBox>("comboBox1")->lineEdit(), &composed);
    };
    const QString said = inThisLanguage({nullptr, "Can't open NAME: no such port",
                                         "NAME lässt sich nicht öffnen: diesen Port gibt es nicht",
                                         "NAME を開けません: そのポートはありません"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString missing = QStringLiteral("/dev/tessaly-typed-%1-%2")
                                    .arg(QString::fromLatin1(GetParam()))
                                    .arg(QCoreApplication::applicationPid());
        type(missing + QString::fromUtf8(c.typed));
        press("btnOpenComPort");
        EXPECT_EQ(status(), QString(said).replace(
                                QStringLiteral("NAME"),
                                u'\u2068' + missing + QString::fromUtf8(c.shown) + u'\u2069'));
    }
    // A NUL ends no name early: the port before it is not the one opened.
    type(ptyPath() + QChar(u'\0') + QStringLiteral("x"));
    press("btnOpenComPort");
    EXPECT_EQ(status(),
              QString(said).replace(QStringLiteral("NAME"),
                                    u'\u2068' + ptyPath() + QStringLiteral("\u2400x") + u'\u2069'));
    EXPECT_EQ(indicator(), 0);
    press("btnRigModeFm");
    EXPECT_TRUE(pty->drain().empty()) << "the port before the NUL was opened";
}

INSTANTIATE_TEST_SUITE_P(Table, InLanguage, ::testing::Values("en", "de", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
