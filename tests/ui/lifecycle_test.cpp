// The window's life: the menus' commands, the About box, Exit and the close button ending the
// event loop, the release that frees the radio's line, and a machine without serial ports.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>

#include "ui/about_credits.h"
#include "window_fixture.h"

namespace {

using namespace std::chrono_literals;
using testsupport::WindowTest;
using Lifecycle = WindowTest;

const QString kOpened = QStringLiteral("Port is openned");

class MenuTest : public WindowTest {
protected:
    QMenuBar* bar() { return control<QMenuBar>("menuStrip1"); }
    QMenu* fileMenu() { return control<QMenu>("fileToolStripMenuItem"); }

    // As a hand on the mouse does: the pointer goes to the place first, then the button is
    // clicked there. The move goes through the window system (QCursor::setPos), so that Qt knows
    // where the pointer is: since Qt 6.8 a menu takes a click only from a pointer that has moved
    // since the menu opened (a press that opened it, released in place, chooses nothing).
    static void pointAndClick(QWidget* widget, QPoint at) {
        QTest::mouseMove(widget, at);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    void clickBar(QAction* item) { pointAndClick(bar(), bar()->actionGeometry(item).center()); }
    void chooseFileExit() {
        clickBar(fileMenu()->menuAction());
        QAction* exit = control<QAction>("exitToolStripMenuItem");
        pointAndClick(fileMenu(), fileMenu()->actionGeometry(exit).center());
    }

    // Runs the application's event loop, as main does, with `start` as its first event; gives up
    // after five seconds. Returns the loop's exit status (-1 when it had to give up).
    int runLoop(const std::function<void()>& start) {
        QTimer give_up;
        give_up.setSingleShot(true);
        QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        give_up.start(5000);
        QTimer::singleShot(0, form.get(), start);
        return QApplication::exec();
    }

    // The line is open and held by the window, ready for a way out to be tried.
    void openAndHold() {
        openPty();
        ASSERT_EQ(status(), kOpened);
        ASSERT_FALSE(pty->peerHungUp(50ms)) << "the window holds the line";
    }

    // After the window went: the line is free and nothing was written on the way.
    void expectReleasedQuietly() {
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(pty->peerHungUp()) << "the port was closed";
        EXPECT_EQ(status(), kOpened) << "the status box is not updated on the way out";
        EXPECT_EQ(indicator(), 100);
    }
};

// What the About box showed while it was open.
struct SeenBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::StandardButtons buttons;
    int button_count = 0;
    bool drop_down_open = true;
};

// Answers the next message box with OK once it is up, noting what it showed; closes it by force
// after five seconds so that a test cannot hang on it.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                if (++ticks_ > 500) QApplication::closeAllWindows();
                return;
            }
            poll_.stop();
            seen.shown = true;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.format = box->textFormat();
            seen.buttons = box->standardButtons();
            seen.button_count = int(box->buttons().size());
            seen.drop_down_open = QApplication::activePopupWidget() != nullptr;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        poll_.start(10);
    }
    SeenBox seen;

private:
    QTimer poll_;
    int ticks_ = 0;
};

TEST_F(MenuTest, AboutShowsItsNineLinesAtOnceAndChangesNothing) {
    openPty();
    ASSERT_EQ(status(), kOpened);
    control<QPlainTextEdit>("textBox1")->setPlainText("typed by the operator");
    typeFrequency("7050");

    BoxAnswerer answer;
    clickBar(control<QAction>("aboutToolStripMenuItem"));
    const SeenBox& seen = answer.seen;
    ASSERT_TRUE(seen.shown) << "a click on About itself opens the box";
    EXPECT_FALSE(seen.drop_down_open) << "About has no drop-down";
    EXPECT_EQ(seen.caption, "About");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.button_count, 1);
    EXPECT_EQ(seen.format, Qt::PlainText) << "credits are never read as markup";

    const QStringList lines = seen.text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines, QStringList({
                         "Program for controlling FT857 and FT817 via CAT interface",
                         "",
                         "Orbeck - Tessaly",
                         "version 1.3 beta",
                         "",
                         QStringLiteral("by %1, %2")
                             .arg(QString::fromUtf8(Project4::about_credits::kAuthor),
                                  QString::fromUtf8(Project4::about_credits::kCallsign)),
                         "",
                         "Comments on:",
                         QString::fromUtf8(Project4::about_credits::kContact),
                     }));
    EXPECT_FALSE(seen.text.contains(QLatin1Char('\r')));
    EXPECT_FALSE(seen.text.endsWith(QLatin1Char('\n')));

    // Everything as before: the status, the typed text, the open port and its indicator.
    EXPECT_EQ(status(), "typed by the operator");
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "7050");
    EXPECT_EQ(indicator(), 100);
    EXPECT_TRUE(pty->drain().empty()) << "About sends nothing";
    press("btnRigModeUsb");
    EXPECT_EQ(pty->read(5).size(), 5u) << "the port stayed open";
}

TEST_F(MenuTest, FileDropsDownToExitAlone) {
    clickBar(fileMenu()->menuAction());
    QTRY_VERIFY_WITH_TIMEOUT(fileMenu()->isVisible(), 2000);
    EXPECT_EQ(fileMenu()->actions().size(), 1);
    EXPECT_EQ(fileMenu()->actions().value(0)->text(), "Exit");
    QTest::keyClick(fileMenu(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MenuTest, ExitEndsTheLoopAndFreesTheLine) {
    openAndHold();
    EXPECT_EQ(runLoop([this] { chooseFileExit(); }), 0);
    expectReleasedQuietly();
}

TEST_F(MenuTest, CloseButtonEndsTheLoopTheSameWay) {
    openAndHold();
    // What the desktop does when its close button is pressed.
    EXPECT_EQ(runLoop([this] { form->windowHandle()->close(); }), 0);
    expectReleasedQuietly();
}

TEST_F(MenuTest, ReleasingTwiceIsHarmless) {
    openAndHold();
    form->Dispose();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(pty->peerHungUp());
    form->Dispose();
    EXPECT_EQ(status(), kOpened);
    form.reset();  // the window's own end releases once more
    EXPECT_TRUE(pty->peerHungUp());
}

TEST(NoSerialPorts, PortBoxListIsEmptyAndTheWindowStillBuilds) {
    QProcess probe;
    probe.start(QStringLiteral(PORT_LIST_PROBE_PATH), {});
    ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not finish";
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(probe.readAllStandardError());
    if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 77) {
        GTEST_SKIP() << "serial ports cannot be hidden here: " << err.toStdString();
    }
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit) << err.toStdString();
    ASSERT_EQ(probe.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out, "entries 0\n");
}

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

// Stands for a runtime folder of the session's own (XDG_RUNTIME_DIR, mode 0700), made for the run:
// every Wayland session has one, and without it the Wayland client library adds a line of its own.
const QString kPrivateRuntimeFolder = QStringLiteral("<private runtime folder>");

// Where the window cannot be shown, one line says why and what to do; no abort, no core dump.
struct FailedStart {
    const char* what;
    QList<QPair<QString, QString>> environment;  // on top of an environment without a display
    const char* said;                            // part of the line
};

class StartWithoutWindow : public Program, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(StartWithoutWindow, SaysWhyInOneLineAndExitsWithStatus1) {
    QProcessEnvironment env = withoutDisplay();
    const QTemporaryDir runtime;
    for (const auto& [name, value] : GetParam().environment) {
        env.insert(name, value == kPrivateRuntimeFolder ? runtime.path() : value);
    }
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
                     {"XDG_RUNTIME_DIR", kPrivateRuntimeFolder}},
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
    ::testing::Values(Answer{"--help", QStringLiteral("Usage: tessaly [--help | --version]\n")},
                      Answer{"--version", QStringLiteral("tessaly " TESSALY_VERSION "\n")}));

TEST_F(Program, CommandLineChangesNothing) {
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt would stop at once on an unknown platform plugin, were it given the command line.
    start({QStringLiteral("-platform"), QStringLiteral("no-such-platform"), QStringLiteral("-h")},
          env);
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
}

}  // namespace
