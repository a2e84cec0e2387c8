// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QSysInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "console.h"
#include "line/control_lines.h"
#include "program_folder.h"
#include "startup_guard.h"
#include "termination_signals.h"
#include "trace/output.h"
#include "ui/MyForm1.h"
#include "ui/font_warm_up.h"
#include "ui/translations.h"

namespace {

// The program's own lines (context "main") in the operator's language, chosen at the start.
const Project4::Translations* said_in = nullptr;

QString say(const char* source) {
    return said_in ? said_in->text("main", source) : QString::fromUtf8(source);
}

void print(std::FILE* to, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    writeText(to, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void reportFailure(const char* what, const std::exception* e) {
    // The failure's own words (e->what()) come as the code that failed gave them.
    const QString why =
        e ? QString::fromLocal8Bit(e->what()) : say(QT_TRANSLATE_NOOP("main", "unknown error"));
    print(stderr, say(QT_TRANSLATE_NOOP("main", "tessaly: %1: %2")).arg(say(what), why) +
                      QLatin1Char('\n'));
}

// What the command line asks for. --help and --version are answered before anything needs a
// display; --language chooses the language spoken; --dtr and --rts set the line's control
// signals; --trace turns the trace on; every other argument is ignored.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<QString> language;  // the code --language gave
    platform::ControlLines lines;
    QString channels;  // the channel list --channels gave, empty for none
    bool trace = false;
    QString trace_file;  // empty: the trace goes to standard error
    // Why the command line cannot be followed: a text of context "main" and its %1 and %2;
    // nullptr when it can. Said once the language is chosen.
    const char* problem = nullptr;
    std::pair<QString, QString> problem_args;
};

// The value of `option`, given as "--option VALUE" or "--option=VALUE"; advances `i` past a
// separate value. Null where argv[i] is not `option`.
const char* valueOf(int argc, char** argv, int& i, const char* option) {
    const std::size_t length = std::strlen(option);
    if (std::strcmp(argv[i], option) == 0) return i + 1 < argc ? argv[++i] : "";
    if (std::strncmp(argv[i], option, length) == 0 && argv[i][length] == '=') {
        return argv[i] + length + 1;
    }
    return nullptr;
}

// "on" or "off" for `option`; false where argv[i] is not `option`.
bool readSwitch(int argc, char** argv, int& i, const char* option, bool& out, CommandLine& line) {
    const char* value = valueOf(argc, argv, i, option);
    if (!value) return false;
    if (std::strcmp(value, "on") == 0) {
        out = true;
    } else if (std::strcmp(value, "off") == 0) {
        out = false;
    } else if (!line.problem) {
        line.problem = QT_TRANSLATE_NOOP("main", "%1 takes on or off, not '%2'");
        line.problem_args = {QString::fromLocal8Bit(option), QString::fromLocal8Bit(value)};
    }
    return true;
}

// "--trace", "--trace FILE" or "--trace=FILE"; a following argument that starts with "-" is the
// next option, not a file. Advances `i` past a separate FILE.
bool readTrace(int argc, char** argv, int& i, CommandLine& line) {
    constexpr char kOption[] = "--trace";
    constexpr std::size_t kLength = sizeof kOption - 1;
    if (std::strncmp(argv[i], kOption, kLength) != 0) return false;
    if (argv[i][kLength] == '=') {
        line.trace_file = QString::fromLocal8Bit(argv[i] + kLength + 1);
    } else if (argv[i][kLength] != '\0') {
        return false;
    } else if (i + 1 < argc && argv[i + 1][0] != '-' && argv[i + 1][0] != '\0') {
        line.trace_file = QString::fromLocal8Bit(argv[++i]);
    }
    line.trace = true;
    return true;
}

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        if (readTrace(argc, argv, i, line)) continue;
        if (std::strcmp(argv[i], "--help") == 0) {
            line.help = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            line.version = true;
        } else if (const char* language = valueOf(argc, argv, i, "--language")) {
            line.language = QString::fromLocal8Bit(language);
        } else if (const char* channels = valueOf(argc, argv, i, "--channels")) {
            if (*channels != '\0') {
                line.channels = QString::fromLocal8Bit(channels);
            } else if (!line.problem) {
                line.problem = QT_TRANSLATE_NOOP("main", "%1 takes a file name: %2 FILE");
                line.problem_args = {QStringLiteral("--channels"), QStringLiteral("--channels")};
            }
        } else if (!readSwitch(argc, argv, i, "--dtr", line.lines.dtr, line)) {
            readSwitch(argc, argv, i, "--rts", line.lines.rts, line);
        }
    }
    return line;
}

// The language asked for on the command line, else the desktop's. A code the panel has no
// translation for is a problem of the command line, said in the desktop's language.
std::unique_ptr<Project4::Translations> chooseLanguage(CommandLine& line,
                                                       const QStringList& folders) {
    if (line.language) {
        auto asked = std::make_unique<Project4::Translations>(QStringList{*line.language}, folders);
        if (asked->taken()) return asked;
        if (!line.problem) {
            line.problem = QT_TRANSLATE_NOOP("main", "--language takes one of %1, not '%2'");
            line.problem_args = {
                Project4::Translations::available(folders).join(QStringLiteral(", ")),
                *line.language};
        }
    }
    return std::make_unique<Project4::Translations>(Project4::Translations::desktopLanguages(),
                                                    folders);
}

// `languages`: those --language takes.
void printHelp(const QStringList& languages) {
    print(stdout,
          say(QT_TRANSLATE_NOOP(
                  "main",
                  "Usage: tessaly [--language CODE] [--dtr on|off] [--rts on|off]\n"
                  "               [--help | --version]\n"
                  "Control panel for Yaesu FT-857 and FT-817 transceivers: opens its window on\n"
                  "the desktop, where you pick the CAT cable's serial port and baud rate, press\n"
                  "Open and send the radio its commands. Other arguments are ignored.\n"
                  "\n"
                  "  --language CODE  speak this language rather than the desktop's; CODE is one\n"
                  "                   of %1\n"
                  "  --dtr on|off     hold the port's DTR line on or off while it is open (off)\n"
                  "  --rts on|off     the same for RTS (off)\n"
                  "                   Both stay off unless asked: interfaces that key the\n"
                  "                   transmitter from DTR or RTS (a Digirig, many home-made\n"
                  "                   cables) need them off; older RS-232 level converters\n"
                  "                   powered from DTR or RTS need them on. Also at the far end\n"
                  "                   of rfc2217:// names.\n"
                  "  --help           show this text and exit\n"
                  "  --version        show the version and exit\n"))
              .arg(languages.join(QStringLiteral(", "))));
    print(stdout, say(QT_TRANSLATE_NOOP(
                      "main",
                      "  --channels FILE  open the channel list FILE at the start, as File > Open\n"
                      "                   channels does: a CSV file exported by CHIRP, or gqrx's\n"
                      "                   bookmarks.csv\n")));
    print(stdout,
          say(QT_TRANSLATE_NOOP(
              "main",
              "  --trace [FILE]   write every Open and Close, frame sent, answer and failure\n"
              "                   with its time to standard error, or add it to the end of\n"
              "                   FILE; send it with your question when the radio does not do\n"
              "                   as asked\n")));
}

// Runs the window until it closes (File > Exit, the close button, or a termination signal, which
// takes the same way as File > Exit). The window is released on every way out, which closes the
// serial port, so the radio's line is free when the process ends.
int run(Project4::MyForm1& window) {
    try {
        const TerminationSignals termination([&window] { window.Exit(); });
        window.show();
        const int status = QApplication::exec();
        window.Dispose();
        return status;
    } catch (const std::exception& e) {
        window.Dispose();
        reportFailure(QT_TRANSLATE_NOOP("main", "the panel stopped"), &e);
    } catch (...) {
        window.Dispose();
        reportFailure(QT_TRANSLATE_NOOP("main", "the panel stopped"), nullptr);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    useStartingConsole();
    // Before the start-up guard, which hands Qt's messages back to it once the window stands.
    trace::install();
    CommandLine command_line = readCommandLine(argc, argv);
    // The language, chosen before anything is said: the command line's answers and the start-up
    // failures speak it too.
    const QStringList folders =
        Project4::Translations::foldersBeside(programFolder(argc > 0 ? argv[0] : nullptr));
    const std::unique_ptr<Project4::Translations> chosen = chooseLanguage(command_line, folders);
    Project4::Translations& translations = *chosen;
    said_in = &translations;
    if (command_line.help) {
        printHelp(Project4::Translations::available(folders));
        return 0;
    }
    if (command_line.version) {
        print(stdout, QStringLiteral("tessaly %1\n").arg(QLatin1String(TESSALY_VERSION)));
        return 0;
    }
    if (command_line.problem) {
        const auto& [first, second] = command_line.problem_args;
        const QString problem = say(command_line.problem).arg(first, second);
        print(stderr,
              say(QT_TRANSLATE_NOOP("main", "tessaly: %1 (see tessaly --help)")).arg(problem) +
                  QLatin1Char('\n'));
        return 2;
    }
    platform::setControlLines(command_line.lines);
    if (command_line.trace) {
        QString why;
        const QString first_line =
            QStringLiteral("tessaly %1 on %2 (%3), Qt %4: trace started")
                .arg(QStringLiteral(TESSALY_VERSION), QSysInfo::prettyProductName(),
                     QSysInfo::currentCpuArchitecture(), QString::fromLatin1(qVersion()));
        if (!trace::start(command_line.trace_file, first_line, &why)) {
            print(stderr,
                  say(QT_TRANSLATE_NOOP("main", "tessaly: cannot write the trace to %1: %2"))
                          .arg(command_line.trace_file, why) +
                      QLatin1Char('\n'));
            return 2;
        }
    }
    if (!hasDisplay()) {
        print(stderr, say(QT_TRANSLATE_NOOP("main",
                                            "tessaly: no display found. Tessaly is a desktop "
                                            "program: start it from a desktop session.")) +
                          QLatin1Char('\n'));
        return 1;
    }
    // The fonts' configuration is read while the toolkit connects to the display.
    Project4::FontWarmUp fonts;
    // The panel takes no command line, and Qt must not read one either.
    int qt_argc = argc > 0 ? 1 : 0;
    StartupGuard guard(
        [&translations](const char* source) { return translations.text("StartupGuard", source); });
    QApplication app(qt_argc, argv);
    guard.release();
    translations.install();
    fonts.wait();
    // Lets the desktop match the window to its menu entry and icon (Wayland in particular).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessaly"));

    std::unique_ptr<Project4::MyForm1> window;
    try {
        window = std::make_unique<Project4::MyForm1>();
    } catch (const std::exception& e) {
        reportFailure(QT_TRANSLATE_NOOP("main", "could not build the window"), &e);
        return 1;
    } catch (...) {
        reportFailure(QT_TRANSLATE_NOOP("main", "could not build the window"), nullptr);
        return 1;
    }
    if (!command_line.channels.isEmpty()) window->openChannels(command_line.channels);
    return run(*window);
}
