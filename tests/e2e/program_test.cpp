// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panel program itself, started as a user starts it, where it cannot show its window: what it
// says and its exit status, in the desktop's language; --help and --version; a command line Qt is
// never given.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The real program, started as a user would.
class Program : public ::testing::Test {
protected:
    QProcess program;
    void start(const QStringList& arguments, const QProcessEnvironment& environment) {
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSALY_PATH), arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
    }
    static QProcessEnvironment withoutDisplay() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        return env;
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
};

TEST_F(Program, WithoutDisplaySaysSoPlainly) {
    start({QStringLiteral("-platform"), QStringLiteral("offscreen")}, withoutDisplay());
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("no display found"));
}

// A display number that no X server on this machine has taken (no socket, no lock file).
QString unusedDisplay() {
    for (int n = 90; n < 1000; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    return QStringLiteral(":999");
}

// The private run-time folder every desktop session has (XDG_RUNTIME_DIR), empty: no compositor
// has put its socket there. Without one the Wayland client library itself complains.
QString emptyRuntimeDir() {
    static const QTemporaryDir dir;
    return dir.path();
}

// Where the window cannot be shown, one line says why and what to do; no abort, no core dump.
struct FailedStart {
    const char* what;
    QList<QPair<QString, QString>> environment;  // on top of an environment without a display
    const char* said;                            // part of the line
};

class StartWithoutWindow : public Program, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(StartWithoutWindow, SaysWhyInOneLineAndExitsWithStatus1) {
    QProcessEnvironment env = withoutDisplay();
    for (const auto& [name, value] : GetParam().environment) env.insert(name, value);
    start({}, env);
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed: " << err.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("tessaly: "))) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << "one line: " << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().said))) << err.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

void PrintTo(const FailedStart& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(
    Table, StartWithoutWindow,
    ::testing::Values(
        FailedStart{"unreachable display", {{"DISPLAY", unusedDisplay()}}, "does not answer"},
        FailedStart{"empty DISPLAY", {{"DISPLAY", ""}}, "DISPLAY is set but empty"},
        FailedStart{"missing plugin",
                    {{"QT_QPA_PLATFORM", "no-such-plugin"}},
                    "\"no-such-plugin\", which is not installed"},
        // Qt tries Wayland first in a Wayland session, then X; neither is there.
        FailedStart{"Wayland session without a compositor",
                    {{"WAYLAND_DISPLAY", "tessaly-test-no-compositor"},
                     {"XDG_SESSION_TYPE", "wayland"},
                     {"XDG_RUNTIME_DIR", emptyRuntimeDir()}},
                    "cannot show the window"}));

// --help and --version answer on standard output before anything needs a display (with a
// display they are tried in tests/desktop).
struct Answer {
    const char* argument;
    QString starts;
};

class CommandLineAnswer : public Program, public ::testing::WithParamInterface<Answer> {};

TEST_P(CommandLineAnswer, PrintsAndExitsWithoutADisplay) {
    start({QStringLiteral("ignored"), QString::fromLatin1(GetParam().argument)}, withoutDisplay());
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith(GetParam().starts)) << out.toStdString();
    EXPECT_TRUE(program.readAllStandardError().isEmpty());
}

void PrintTo(const Answer& c, std::ostream* os) { *os << c.argument; }

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineAnswer,
    ::testing::Values(Answer{"--help",
                             QStringLiteral("Usage: tessaly [--language CODE] [--dtr on|off] "
                                            "[--rts on|off]\n"
                                            "               [--help | --version]\n")},
                      Answer{"--version", QStringLiteral("tessaly " TESSALY_VERSION "\n")}));

// The program speaks the language --language names, else the desktop's (LANGUAGE first, as
// gettext reads it), from its first line on, finding its translations beside itself (the build
// tree's translations/); under C or English every text is as written.
struct Spoken {
    const char* what;
    QList<QPair<QString, QString>> locale;  // on top of an environment without any locale
    QStringList options;                    // given before the rest of the command line
    const char* help;                       // the first line of --help
    const char* no_display;                 // the start of the line where no display is set
    const char* empty_display;              // part of the line where DISPLAY is empty
};

class SpokenLanguage : public Program, public ::testing::WithParamInterface<Spoken> {
protected:
    static QProcessEnvironment inLocale() {
        QProcessEnvironment env = withoutDisplay();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            env.remove(QString::fromLatin1(name));
        }
        for (const auto& [name, value] : GetParam().locale) env.insert(name, value);
        return env;
    }
    QString said(const QStringList& arguments, const QProcessEnvironment& env, bool out) {
        start(GetParam().options + arguments, env);
        EXPECT_TRUE(program.waitForFinished(30000));
        return QString::fromUtf8(out ? program.readAllStandardOutput()
                                     : program.readAllStandardError());
    }
};

TEST_P(SpokenLanguage, HelpAndStartFailuresInTheLanguageChosen) {
    const QString help = said({QStringLiteral("--help")}, inLocale(), true);
    EXPECT_EQ(help.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(GetParam().help));
    EXPECT_EQ(program.exitCode(), 0);

    const QString no_display = said({}, inLocale(), false);
    EXPECT_TRUE(no_display.startsWith(QString::fromUtf8(GetParam().no_display)))
        << no_display.toStdString();
    EXPECT_EQ(program.exitCode(), 1);

    QProcessEnvironment env = inLocale();
    env.insert(QStringLiteral("DISPLAY"), QString());
    const QString empty = said({}, env, false);
    EXPECT_TRUE(empty.contains(QString::fromUtf8(GetParam().empty_display))) << empty.toStdString();
    EXPECT_EQ(empty.count(QLatin1Char('\n')), 1) << "one line: " << empty.toStdString();
}

void PrintTo(const Spoken& c, std::ostream* os) { *os << c.what; }

const char* const kEnglishHelp = "Usage: tessaly [--language CODE] [--dtr on|off] [--rts on|off]";
const char* const kEnglishNoDisplay = "tessaly: no display found. Tessaly is a desktop program";
const char* const kEnglishEmpty =
    "tessaly: cannot show the window: DISPLAY is set but empty. Start";
const char* const kGermanHelp = "Aufruf: tessaly [--language CODE] [--dtr on|off] [--rts on|off]";
const char* const kGermanNoDisplay = "tessaly: keine Anzeige gefunden.";
const char* const kGermanEmpty =
    "tessaly: das Fenster kann nicht angezeigt werden: DISPLAY ist gesetzt, aber leer. Tessaly "
    "aus";
const char* const kJapaneseHelp = "使い方: tessaly [--language CODE] [--dtr on|off] [--rts on|off]";
const char* const kJapaneseNoDisplay = "tessaly: ディスプレイが見つかりません。";
const char* const kJapaneseEmpty =
    "tessaly: ウィンドウを表示できません: DISPLAY が空です。対処: デスクトップ";
const char* const kPolishHelp = "Użycie: tessaly [--language CODE] [--dtr on|off] [--rts on|off]";
const char* const kPolishNoDisplay = "tessaly: nie znaleziono ekranu.";
const char* const kPolishEmpty = "DISPLAY jest ustawiona, ale pusta. Uruchom";

const QStringList kNoOptions;

INSTANTIATE_TEST_SUITE_P(
    Table, SpokenLanguage,
    ::testing::Values(
        Spoken{"German",
               {{"LANG", "de_DE.UTF-8"}},
               kNoOptions,
               kGermanHelp,
               kGermanNoDisplay,
               kGermanEmpty},
        Spoken{"Japanese",
               {{"LANG", "ja_JP.UTF-8"}},
               kNoOptions,
               kJapaneseHelp,
               kJapaneseNoDisplay,
               kJapaneseEmpty},
        Spoken{"Polish by LANGUAGE",
               {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pl:de"}},
               kNoOptions,
               kPolishHelp,
               kPolishNoDisplay,
               kPolishEmpty},
        // As an Ubuntu session sets it: LANGUAGE decides, LANG does not.
        Spoken{"LANGUAGE naming English over a German LANG",
               {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_US:en"}},
               kNoOptions,
               kEnglishHelp,
               kEnglishNoDisplay,
               kEnglishEmpty},
        Spoken{"LANGUAGE naming a language not shipped, then German",
               {{"LANG", "nl_NL.UTF-8"}, {"LANGUAGE", "nl_NL:nl:de"}},
               kNoOptions,
               kGermanHelp,
               kGermanNoDisplay,
               kGermanEmpty},
        Spoken{"LC_MESSAGES over LANG",
               {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
               kNoOptions,
               kJapaneseHelp,
               kJapaneseNoDisplay,
               kJapaneseEmpty},
        Spoken{"C", {{"LANG", "C"}}, kNoOptions, kEnglishHelp, kEnglishNoDisplay, kEnglishEmpty},
        Spoken{"no locale at all", {}, kNoOptions, kEnglishHelp, kEnglishNoDisplay, kEnglishEmpty},
        // No locale is the C locale, where gettext does not look at LANGUAGE.
        Spoken{"LANGUAGE without a locale",
               {{"LANGUAGE", "de"}},
               kNoOptions,
               kEnglishHelp,
               kEnglishNoDisplay,
               kEnglishEmpty},
        Spoken{"C with LANGUAGE naming German",
               {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}},
               kNoOptions,
               kEnglishHelp,
               kEnglishNoDisplay,
               kEnglishEmpty},
        Spoken{"English before German",
               {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en_GB:de"}},
               kNoOptions,
               kEnglishHelp,
               kEnglishNoDisplay,
               kEnglishEmpty},
        Spoken{"a language not shipped",
               {{"LANG", "nl_NL.UTF-8"}},
               kNoOptions,
               kEnglishHelp,
               kEnglishNoDisplay,
               kEnglishEmpty},
        // --language comes before every other source.
        Spoken{"--language de on an English desktop",
               {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en_US:en"}},
               {"--language", "de"},
               kGermanHelp,
               kGermanNoDisplay,
               kGermanEmpty},
        Spoken{"--language=ja on a German desktop",
               {{"LANG", "de_DE.UTF-8"}},
               {"--language=ja"},
               kJapaneseHelp,
               kJapaneseNoDisplay,
               kJapaneseEmpty},
        Spoken{"--language en on a German desktop",
               {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}},
               {"--language", "en"},
               kEnglishHelp,
               kEnglishNoDisplay,
               kEnglishEmpty},
        Spoken{"--language pl under the C locale",
               {{"LC_ALL", "C"}},
               {"--language", "pl"},
               kPolishHelp,
               kPolishNoDisplay,
               kPolishEmpty},
        Spoken{"--language de_AT, a region of a language shipped",
               {{"LANG", "ja_JP.UTF-8"}},
               {"--language", "de_AT"},
               kGermanHelp,
               kGermanNoDisplay,
               kGermanEmpty}));

// A code the panel has no translation for stops it as a wrong --dtr does, saying which codes it
// takes, in the desktop's language.
struct RefusedLanguage {
    QStringList arguments;
    const char* lang;
    const char* said;  // the whole of standard error
};

class LanguageOption : public Program, public ::testing::WithParamInterface<RefusedLanguage> {};

TEST_P(LanguageOption, UnknownCodeIsRefusedInTheDesktopsLanguage) {
    QProcessEnvironment env = withoutDisplay();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().lang));
    start(GetParam().arguments, env);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
              QString::fromUtf8(GetParam().said));
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

void PrintTo(const RefusedLanguage& c, std::ostream* os) {
    *os << c.arguments.join(QLatin1Char(' ')).toStdString() << " in " << c.lang;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageOption,
    ::testing::Values(
        RefusedLanguage{{"--language", "nl"},
                        "C.UTF-8",
                        "tessaly: --language takes one of en, de, es, fr, it, ja, pl, not 'nl' "
                        "(see tessaly --help)\n"},
        RefusedLanguage{{"--language=nl"},
                        "de_DE.UTF-8",
                        "tessaly: --language erwartet eines von en, de, es, fr, it, ja, pl, "
                        "nicht „nl“ (siehe tessaly --help)\n"},
        // Only a language's code: never a path to a file of another folder.
        RefusedLanguage{{"--language", "../translations/tessaly_de"},
                        "C.UTF-8",
                        "tessaly: --language takes one of en, de, es, fr, it, ja, pl, not "
                        "'../translations/tessaly_de' (see tessaly --help)\n"},
        RefusedLanguage{{"--language"},
                        "C.UTF-8",
                        "tessaly: --language takes one of en, de, es, fr, it, ja, pl, not '' "
                        "(see tessaly --help)\n"}));

// The translations outlive the application object in main(): the end says nothing of them.
TEST_F(Program, EndsQuietlyInAnotherLanguage) {
    QProcessEnvironment env = withoutDisplay();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start({}, env);
    ASSERT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(err.contains(QStringLiteral("Translator"))) << err.toStdString();
}
// --dtr and --rts take on or off; anything else stops the program before it opens a window (and
// a line), saying what was wrong. Accepted, the program goes on to look for its display.
struct ControlLineOptions {
    QStringList arguments;
    int exit_code;
    const char* said;  // the start of standard error
};

class ControlLineOption : public Program,
                          public ::testing::WithParamInterface<ControlLineOptions> {};

TEST_P(ControlLineOption, IsTakenOrRefusedPlainly) {
    start(GetParam().arguments, withoutDisplay());
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), GetParam().exit_code);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(err.startsWith(QString::fromUtf8(GetParam().said))) << err.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

void PrintTo(const ControlLineOptions& c, std::ostream* os) {
    *os << c.arguments.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlLineOption,
    ::testing::Values(
        ControlLineOptions{{"--dtr", "on", "--rts", "off"}, 1, "tessaly: no display found"},
        ControlLineOptions{{"--dtr=off", "--rts=on"}, 1, "tessaly: no display found"},
        ControlLineOptions{{"--dtr", "yes"},
                           2,
                           "tessaly: --dtr takes on or off, not 'yes' (see tessaly --help)\n"},
        ControlLineOptions{{"--rts=ON"}, 2, "tessaly: --rts takes on or off, not 'ON'"},
        ControlLineOptions{{"--rts"}, 2, "tessaly: --rts takes on or off, not ''"},
        ControlLineOptions{{"--channels", "list.csv"}, 1, "tessaly: no display found"},
        ControlLineOptions{{"--channels=list.csv"}, 1, "tessaly: no display found"},
        ControlLineOptions{
            {"--channels"},
            2,
            "tessaly: --channels takes a file name: --channels FILE (see tessaly --help)\n"}));

TEST_F(Program, HelpNamesTheChannelListAndTheTrace) {
    start({QStringLiteral("--help")}, withoutDisplay());
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    for (const QString& option :
         {QStringLiteral("\n  --channels FILE  open the channel list FILE"),
          QStringLiteral("\n  --trace [FILE]   write every Open and Close")}) {
        EXPECT_TRUE(out.contains(option)) << out.toStdString();
    }
}

// --trace where no window can be shown: the trace starts with what runs where, time-stamped, on
// standard error or at the end of the file named (what was there stays), before the program
// says it has no display. A file it cannot write stops it at once, saying so; an option after
// --trace is that option, not a file.
struct TraceOptions {
    const char* what;
    QStringList arguments;  // "FILE" stands for a file in a fresh folder, "DIR" for the folder
    int exit_code;
    const char* said;  // the start of standard error after the trace's lines
    bool to_file;      // the trace's first line in FILE, else on standard error
};

class TraceOption : public Program, public ::testing::WithParamInterface<TraceOptions> {};

TEST_P(TraceOption, StartsTheTraceWhereAsked) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("trace.txt"));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run\n");
    earlier.close();
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    arguments.replaceInStrings(QStringLiteral("DIR"), dir.path());
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    start(arguments, env);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), GetParam().exit_code);

    // 2027-01-03 12:06:42.123 tessaly 1.3.0 on Debian GNU/Linux 12 (bookworm) (x86_64), Qt ...
    const QRegularExpression first_line(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} tessaly )" TESSALY_VERSION
                       R"( on .+, Qt 6\.[0-9.]+: trace started\n)"));
    QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QString in_file = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(in_file.startsWith(QStringLiteral("an earlier run\n"))) << in_file.toStdString();
    in_file.remove(0, 15);
    if (GetParam().exit_code == 1) {
        QString& trace = GetParam().to_file ? in_file : err;
        const QRegularExpressionMatch match = first_line.match(trace);
        EXPECT_TRUE(match.hasMatch()) << trace.toStdString();
        trace.remove(0, match.capturedLength());
    }
    EXPECT_TRUE(in_file.isEmpty()) << in_file.toStdString();
    EXPECT_TRUE(err.startsWith(QString::fromUtf8(GetParam().said))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("--dtr"))));
}

void PrintTo(const TraceOptions& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(
    Table, TraceOption,
    ::testing::Values(
        TraceOptions{"to standard error", {"--trace"}, 1, "tessaly: no display found", false},
        TraceOptions{"to a file", {"--trace", "FILE"}, 1, "tessaly: no display found", true},
        TraceOptions{"to a file after =", {"--trace=FILE"}, 1, "tessaly: no display found", true},
        TraceOptions{"before another option",
                     {"--trace", "--dtr", "on"},
                     1,
                     "tessaly: no display found",
                     false},
        TraceOptions{"to a folder that is missing",
                     {"--trace", "DIR/missing/trace.txt"},
                     2,
                     "tessaly: cannot write the trace to ",
                     false},
        TraceOptions{
            "to a folder", {"--trace", "DIR"}, 2, "tessaly: cannot write the trace to ", false}));

TEST_F(Program, CommandLineChangesNothing) {
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt would stop at once on an unknown platform plugin, were it given the command line.
    start({QStringLiteral("-platform"), QStringLiteral("no-such-platform"), QStringLiteral("-h")},
          env);
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
}

}  // namespace
