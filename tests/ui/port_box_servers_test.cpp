// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The port box offers the programs on this machine that share the radio: a real rigctld on
// 4532, and a listener named flrig on 12345. Run in a network namespace of its own
// (in_private_network.sh), where those fixed ports are free and 10.9.8.7 is on loopback too.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/local_servers.h"
#include "line/known_servers.h"
#include "posix/unique_fd.h"
#include "ui/MyForm1.h"
#include "ui/port_box.h"
#include "ui/translations.h"
#include "window_fixture.h"

namespace {

using platform::ListeningSocket;

// Checks which listening TCP sockets become entries of the port box, from the inside out.
// TableLine feeds single lines in the form of /proc/net/tcp to the parser, the PortBox tests put
// real listeners on the two ports and read the list, and the last test measures that list in the
// whole window. offered() is the common step: it opens the list once and returns what it then
// holds. A listener must be up before offered() is called, and gone before the next test, because
// all of them use the same two ports.
struct LineCase {
    const char* name;
    const char* line;
    bool listener;
    // Stays 0 in the rows that are no listener, where the test doesn't compare it.
    std::uint16_t port = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class TableLine : public ::testing::TestWithParam<LineCase> {};

// What follows the state in every line of the table: queues, timers, uid, time-out, inode 4711.
constexpr const char* kRest = " 00000000:00000000 00:00000000 00000000  1000        0 4711 1 0";

// A row ends at its state column and kRest completes it, so that each row shows only what decides
// the answer. The inode 4711 is the same for all rows and proves that the parser counted the
// columns correctly behind addresses of either length.
TEST_P(TableLine, IsAListenerReachableFromLoopbackOrNot) {
    ListeningSocket socket;
    const std::string line = std::string(GetParam().line) + kRest;
    ASSERT_EQ(platform::parseLoopbackListener(line, socket), GetParam().listener);
    if (GetParam().listener) {
        EXPECT_EQ(socket.port, GetParam().port);
        EXPECT_EQ(socket.inode, 4711u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProcNetTcp, TableLine,
    ::testing::Values(
        LineCase{"Heading",
                 "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   "
                 "uid  timeout inode",
                 false},
        LineCase{"Loopback4", "   0: 0100007F:11B4 00000000:0000 0A", true, 4532},
        LineCase{"AnyAddress4", "   1: 00000000:3039 00000000:0000 0A", true, 12345},
        LineCase{"OtherLoopback4", "   2: 0200007F:11B4 00000000:0000 0A", true, 4532},
        LineCase{"LanAddress4", "   3: 0501A8C0:11B4 00000000:0000 0A", false},
        LineCase{"Connected", "   4: 0100007F:11B4 0100007F:D431 01", false},
        LineCase{"Loopback6",
                 "   0: 00000000000000000000000001000000:11B4 "
                 "00000000000000000000000000000000:0000 0A",
                 true, 4532},
        LineCase{"AnyAddress6",
                 "   1: 00000000000000000000000000000000:3039 "
                 "00000000000000000000000000000000:0000 0A",
                 true, 12345},
        LineCase{"MappedLoopback6",
                 "   2: 0000000000000000FFFF00000100007F:11B4 "
                 "00000000000000000000000000000000:0000 0A",
                 true, 4532},
        LineCase{"LinkLocal6",
                 "   3: 000080FE000000000000000001000000:11B4 "
                 "00000000000000000000000000000000:0000 0A",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// A socket of this test listening on `address`:`port`.
posix::UniqueFd listenOn(int family, const char* address, std::uint16_t port) {
    posix::UniqueFd fd(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int one = 1;
    // Cases bind 4532 one after another; without this, a connection of an earlier case still in
    // TIME_WAIT could make bind() fail.
    setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Large enough for either family and zeroed, so that the fields not set below, such as the
    // IPv6 scope, are 0. `length` carries the size of the address really filled in, which bind()
    // needs.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (family == AF_INET) {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_port = htons(port);
        inet_pton(AF_INET, address, &a->sin_addr);
        length = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        inet_pton(AF_INET6, address, &a->sin6_addr);
        length = sizeof *a;
    }
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // descriptor can't do.
    EXPECT_EQ(::bind(fd.get(), reinterpret_cast<sockaddr*>(&storage), length), 0)
        << address << " " << port << ": " << std::strerror(errno);
    EXPECT_EQ(::listen(fd.get(), 1), 0);
    // Lets a case ask with accept4() whether anybody connected and get EAGAIN at once instead of
    // waiting. The flags already set are read first and kept.
    fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) | O_NONBLOCK);
    return fd;
}

// A program that only listens, under the name it is given (its command name, as /proc shows).
class NamedListener {
public:
    // The script renames itself, binds and listens, and only then prints its line. Once that line
    // has been read the port is taken under the right name, so no further waiting is needed.
    NamedListener(const char* program, std::uint16_t port) {
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"), QStringLiteral(R"(
import socket, sys
open("/proc/self/comm", "w").write(sys.argv[1])
s = socket.socket()
s.bind(("127.0.0.1", int(sys.argv[2])))
s.listen(1)
print("listening", flush=True)
sys.stdin.read()
)"),
                        QString::fromLatin1(program), QString::number(port)});
        // After 10 seconds, or if python3 never started, there is no line to read and listening()
        // stays false; the tests assert on it before they look at the list.
        process_.waitForReadyRead(10000);
        listening_ = process_.readLine().trimmed() == "listening";
    }
    // The script sits in sys.stdin.read(); closing its input ends that read and with it the
    // program and its socket. Waiting for the end matters: the next opening of the list, or the
    // next listener, must find the port free.
    ~NamedListener() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    bool listening() const { return listening_; }

private:
    QProcess process_;
    bool listening_ = false;
};

// Hamlib's rigctld on its own port, with its dummy radio: nothing of it touches a serial line.
class Rigctld {
public:
    // waitForStarted() tells only that the program runs, not that it listens yet. A test has to
    // wait for the port itself, as the one below does with findLocalServers().
    Rigctld() {
        process_.start(QStringLiteral(RIGCTLD_PATH),
                       {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("-t"), QStringLiteral("4532")});
        process_.waitForStarted(5000);
    }
    ~Rigctld() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
    }

private:
    QProcess process_;
};

using Entries = std::map<QString, QString>;  // name -> tooltip

// What the box offers once its list is opened.
Entries offered(Project4::PortBox& box) {
    // Opening the list is what brings the entries up to date; they stay in the box after it is
    // hidden and can be read then.
    box.showPopup();
    box.hidePopup();
    // A map sorts by name and holds a name once, so the order of the entries has to be checked on
    // the box itself.
    Entries entries;
    for (int i = 0; i < box.count(); ++i) {
        entries[box.itemText(i)] = box.itemData(i, Qt::ToolTipRole).toString();
    }
    return entries;
}

// Asks up to 100 times, 100 ms apart, and once more at the end: about 10 seconds before it gives
// up. It returns as soon as the answer is yes.
bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

// The entry's text carries no port number; the port stands in the tooltip.
const QString kRigctld = QStringLiteral("rigctld://127.0.0.1");
const QString kFlrig = QStringLiteral("flrig://127.0.0.1");

// GoogleTest builds a new fixture for each test, so each one starts with a box whose list was
// never opened.
class PortBoxServers : public ::testing::Test {
protected:
    Project4::PortBox box;
};

TEST_F(PortBoxServers, NothingListeningOffersNoServer) {
    const Entries entries = offered(box);
    EXPECT_FALSE(entries.count(kRigctld));
    EXPECT_FALSE(entries.count(kFlrig));
}

TEST_F(PortBoxServers, RigctldAndFlrigAreOfferedWithThePrograms) {
    // Without Hamlib's tools this is skipped, unless every peer is required (scripts/test.sh, CI).
    if (::access(RIGCTLD_PATH, X_OK) != 0) {
        const char* required = std::getenv("TESSALY_REQUIRE_PEERS");
        if (required && std::string(required) == "1") FAIL() << "rigctld is not installed";
        GTEST_SKIP() << "libhamlib-utils is not installed (bash scripts/deps.sh test installs it)";
    }
    Rigctld rigctld;
    NamedListener flrig("flrig", 12345);
    ASSERT_TRUE(flrig.listening());
    ASSERT_TRUE(waitFor([] {
        return platform::findLocalServers(platform::kKnownServers).size() == 2;
    })) << "rigctld did not come up";

    const Entries entries = offered(box);
    EXPECT_EQ(entries.count(kRigctld) ? entries.at(kRigctld) : QString(),
              "rigctld (Hamlib) on this machine, port 4532");
    EXPECT_EQ(entries.count(kFlrig) ? entries.at(kFlrig) : QString(),
              "flrig on this machine, port 12345");
    const QStringList names = [&] {
        QStringList all;
        for (int i = 0; i < box.count(); ++i) all << box.itemText(i);
        return all;
    }();
    EXPECT_EQ(names.indexOf(kRigctld) + 1, names.indexOf(kFlrig)) << "rigctld, then flrig";
}

// One box is opened twice, so an entry left over from the first opening would show. The inner
// block ends the listener, and its destructor waits for the program, before the second opening.
TEST_F(PortBoxServers, AServerThatEndsIsNoLongerOfferedAtTheNextOpening) {
    {
        NamedListener flrig("flrig", 12345);
        ASSERT_TRUE(flrig.listening());
        EXPECT_TRUE(offered(box).count(kFlrig));
    }
    EXPECT_FALSE(offered(box).count(kFlrig));
}

struct AddressCase {
    const char* name;
    int family;
    const char* address;
    bool offered;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class ListenerAddress : public ::testing::TestWithParam<AddressCase> {};

// Whatever listens there but is not rigctld: offered under rigctld's name, the program named,
// and found without a connection to it.
TEST_P(ListenerAddress, IsOfferedWhenLoopbackReachesIt) {
    const posix::UniqueFd fd = listenOn(GetParam().family, GetParam().address, 4532);
    Project4::PortBox box;
    const Entries entries = offered(box);
    const int connected = ::accept4(fd.get(), nullptr, nullptr, SOCK_CLOEXEC);
    EXPECT_TRUE(connected < 0 && errno == EAGAIN) << "the list connected to the server";
    if (connected >= 0) ::close(connected);
    ASSERT_EQ(entries.count(kRigctld), GetParam().offered ? 1u : 0u);
    if (GetParam().offered) {
        char comm[64] = {};
        FILE* f = std::fopen("/proc/self/comm", "r");
        ASSERT_TRUE(f && std::fgets(comm, sizeof comm, f));
        std::fclose(f);
        const QString program = QString::fromLatin1(comm).trimmed();
        EXPECT_EQ(entries.at(kRigctld),
                  program + " on this machine, port 4532, the usual port of rigctld (Hamlib)");
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, ListenerAddress,
                         ::testing::Values(AddressCase{"Loopback4", AF_INET, "127.0.0.1", true},
                                           AddressCase{"Any4", AF_INET, "0.0.0.0", true},
                                           AddressCase{"Loopback6", AF_INET6, "::1", true},
                                           AddressCase{"Any6", AF_INET6, "::", true},
                                           AddressCase{"AnotherAddressOnly", AF_INET, "10.9.8.7",
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's font as a case gives it: the one it picks, or one of the given family and size.
struct ListCase {
    const char* language;  // "" English
    const char* family;    // nullptr: the window's own font
    double points;
    const char* list_family;     // a font the desktop gives lists of its own; nullptr: none
    int max_visible;             // entries shown before the list scrolls (0: the box's own)
    bool opened_before = false;  // the list was opened once before the servers came
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << (*c.language ? c.language : "en") << " " << (c.family ? c.family : "window font") << " "
        << c.points << (c.list_family ? " list font " : "") << (c.list_family ? c.list_family : "")
        << (c.max_visible ? " scrolling" : "");
}

class PortBoxList : public ::testing::TestWithParam<ListCase> {};

// Where the list draws an entry's text: the style's text rectangle of the item as the view lays
// it out, less the margin the style leaves on each side of the text (Qt's common style draws
// within it and elides what does not fit).
QRect drawnTextRect(QAbstractItemView* list, const QModelIndex& index, QFont* font) {
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    const QVariant own_font = index.data(Qt::FontRole);
    if (own_font.isValid()) option.font = own_font.value<QFont>().resolve(option.font);
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = list->visualRect(index);
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStyle* style = list->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    *font = option.font;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, list)
        .adjusted(margin, 0, -margin, 0);
}

// In the window, the box is only as wide as a serial port's name needs; its list opens wide
// enough for every entry to read whole in the font it is drawn in, whatever the language, the
// window's font or a font the desktop gives lists, with a scroll bar too; the box keeps its
// width.
TEST_P(PortBoxList, OpensAsWideAsItsWidestEntryAsDrawnAndTheBoxKeepsItsWidth) {
    const ListCase& c = GetParam();
    if (std::string(c.language) == "ja") NEED_JAPANESE_FONT();
    posix::UniqueFd rigctld;
    posix::UniqueFd flrig;
    const auto serversCome = [&] {
        rigctld = listenOn(AF_INET, "127.0.0.1", 4532);
        flrig = listenOn(AF_INET, "127.0.0.1", 12345);
    };
    if (!c.opened_before) serversCome();
    Project4::Translations translations(QStringList{QString::fromLatin1(c.language)},
                                        QStringList{QStringLiteral(TESSALY_TRANSLATIONS_DIR)});
    translations.install();
    if (c.list_family) {
        // As a desktop's style sheet gives it, when the list is first shown.
        qApp->setStyleSheet(
            QStringLiteral("QAbstractItemView { font-family: \"%1\"; font-size: %2pt; }")
                .arg(QString::fromLatin1(c.list_family))
                .arg(c.points + 2));
    }
    std::unique_ptr<Project4::MyForm1> form;
    if (c.family) {
        QFont font(QString::fromLatin1(c.family));
        font.setPointSizeF(c.points);
        form = std::make_unique<Project4::MyForm1>(font);
    } else {
        form = std::make_unique<Project4::MyForm1>();
    }
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* box = form->findChild<QComboBox*>(QStringLiteral("comboBox1"));
    ASSERT_NE(box, nullptr);
    if (c.max_visible) box->setMaxVisibleItems(c.max_visible);
    const QRect placed = box->geometry();
    if (c.opened_before) {
        box->showPopup();
        box->hidePopup();
        serversCome();
    }

    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::qWait(50);  // the list lays itself out once it is shown
    ASSERT_NE(box->findText(kRigctld), -1);
    ASSERT_NE(box->findText(kFlrig), -1);
    if (c.max_visible) {
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    }
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        QFont font;
        const QRect drawn = drawnTextRect(list, box->model()->index(i, 0), &font);
        EXPECT_GE(drawn.width(), QFontMetrics(font).horizontalAdvance(text))
            << text.toStdString() << " in " << font.toString().toStdString() << ", the list "
            << list->window()->width() << " px";
        EXPECT_LE(drawn.right(), list->viewport()->rect().right()) << text.toStdString();
    }
    EXPECT_GE(list->window()->width(), placed.width()) << "the list is narrower than the box";
    box->hidePopup();
    EXPECT_EQ(box->geometry(), placed) << "the box changed its size";
    form.reset();
    if (c.list_family) qApp->setStyleSheet(QString());
}

std::vector<ListCase> listCases() {
    std::vector<ListCase> cases;
    QStringList languages{QString()};
    languages << QStringLiteral(TESSALY_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(languages.size()));
    for (const QString& language : languages) {
        names.push_back(language.toStdString());
        const char* name = names.back().c_str();
        cases.push_back({name, nullptr, 0, nullptr, 0});
        // The wider family the window takes where Liberation Sans is missing, and larger.
        cases.push_back({name, "DejaVu Sans", 8.25, nullptr, 0});
        cases.push_back({name, "DejaVu Sans", 12, nullptr, 0});
    }
    // A desktop that gives lists a font of their own; a list that scrolls.
    cases.push_back({"", "Liberation Sans", 8.25, "DejaVu Sans", 0});
    cases.push_back({"", nullptr, 0, nullptr, 1});
    cases.push_back({"", "DejaVu Sans", 12, nullptr, 1});
    // Opened while only the machine's ports were there, then again once rigctld and flrig run.
    cases.push_back({"", nullptr, 0, nullptr, 0, true});
    cases.push_back({"de", "DejaVu Sans", 8.25, nullptr, 0, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, PortBoxList, ::testing::ValuesIn(listCases()));

}  // namespace
