// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "ui/MyForm1.h"

namespace {

// Shared limit: wait refuses a longer time, and channels gives up once this much has passed. The
// protocol text in panel_driver.h gives the same 60000, so change both together.
constexpr int kMaxWaitMs = 60'000;

// A null widget gives null, as qobject_cast passes null through, and so does a combo box that is
// not editable, which has no line edit. Callers can therefore hand over a findChild result
// unchecked and test once.
QLineEdit* editOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    return nullptr;
}

// Keys exist for printable ASCII only; Qt Test's key clicks take nothing else.
bool isKeyOnAKeyboard(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }

// Types `text` at the cursor as an operator does: printable ASCII key by key, everything else
// (letters beyond ASCII, Japanese, a control character) committed as an input method commits
// what was composed, since no key stands for it.
void typeInto(QLineEdit* edit, const QString& text) {
    qsizetype i = 0;
    while (i < text.size()) {
        // Each pass takes the longest run of one kind: "ab日本c" goes in as "ab", "日本", "c". The
        // character at i always matches its own kind, so end moves at least one place and the loop
        // ends. A surrogate pair stays whole, since both halves count as non-ASCII.
        qsizetype end = i;
        const bool keys = isKeyOnAKeyboard(text[i]);
        while (end < text.size() && isKeyOnAKeyboard(text[end]) == keys) ++end;
        const QString run = text.mid(i, end - i);
        if (keys) {
            QTest::keyClicks(edit, run);
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(run);
            // sendEvent delivers before it returns and does not take ownership, so the event may
            // live on the stack and the runs keep their order.
            QCoreApplication::sendEvent(edit, &composed);
        }
        i = end;
    }
}

}  // namespace

PanelDriver::Reply PanelDriver::run(const std::string& line) {
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // std::getline removes only the line feed, so a script with CRLF line ends would otherwise
    // type the carriage return.
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return {true, {}, false, true};

    // The command, the control's name, then the rest of the line as it stands: a typed text may
    // begin or end with spaces on purpose.
    const QString command = trimmed.section(QLatin1Char(' '), 0, 0);
    // Skips exactly one space after the command, so "type box  7" leaves "box  7", then the name
    // "box" and the argument " 7". With nothing after the command, mid starts past the end and
    // gives an empty string.
    const QString rest = text.mid(text.indexOf(command) + command.size() + 1);
    const qsizetype name_end = rest.indexOf(QLatin1Char(' '));
    // Without a space name_end is -1, and left(-1) returns the whole string, so the name is all of
    // rest.
    const QString name = rest.left(name_end);
    const QString argument = name_end < 0 ? QString() : rest.mid(name_end + 1);

    if (command == QLatin1String("type")) return type(name, argument);
    if (command == QLatin1String("press")) return press(name);
    if (command == QLatin1String("text")) return read(name);
    if (command == QLatin1String("wait")) return wait(rest.trimmed());
    if (command == QLatin1String("channels")) return channels(rest.trimmed());
    if (command == QLatin1String("choose")) return choose(name, argument.trimmed());
    // Paths take the whole rest, not name and argument, so spaces inside them survive.
    if (command == QLatin1String("screenshot")) return screenshot(rest.trimmed());
    if (command == QLatin1String("quit")) return {true, {}, true};
    return {false, QStringLiteral("unknown command: %1").arg(command)};
}

PanelDriver::Reply PanelDriver::type(const QString& name, const QString& text) {
    QLineEdit* edit = editOf(window_.findChild<QWidget*>(name));
    if (!edit) return {false, QStringLiteral("no text box named %1").arg(name)};
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeInto(edit, text);
    // Answers with what the box now holds, which can differ from what was typed if the box limits
    // its input.
    return {true, edit->text()};
}

PanelDriver::Reply PanelDriver::press(const QString& name) {
    auto* button = window_.findChild<QAbstractButton*>(name);
    if (!button) return {false, QStringLiteral("no button named %1").arg(name)};
    QTest::mouseClick(button, Qt::LeftButton);
    return {true, statusText()};
}

PanelDriver::Reply PanelDriver::read(const QString& name) {
    QWidget* widget = window_.findChild<QWidget*>(name);
    // Comes first so that an editable combo box answers with its edit text; only the others reach
    // the combo box case below.
    if (auto* edit = editOf(widget)) return {true, edit->text()};
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) return {true, box->toPlainText()};
    if (auto* label = qobject_cast<QLabel*>(widget)) return {true, label->text()};
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return {true, combo->currentText()};
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return {true, button->text()};
    if (auto* bar = qobject_cast<QProgressBar*>(widget))
        return {true, QString::number(bar->value())};
    return {false, QStringLiteral("no control named %1 with a text").arg(name)};
}

PanelDriver::Reply PanelDriver::wait(const QString& ms) {
    bool ok = false;
    const int wait_ms = ms.toInt(&ok);
    if (!ok || wait_ms < 0 || wait_ms > kMaxWaitMs) {
        return {false, QStringLiteral("wait takes 0 to %1 milliseconds").arg(kMaxWaitMs)};
    }
    QTest::qWait(wait_ms);
    return {true, {}};
}

PanelDriver::Reply PanelDriver::channels(const QString& path) {
    if (path.isEmpty()) return {false, QStringLiteral("channels takes a path")};
    window_.openChannels(path);
    QElapsedTimer waited;
    waited.start();
    while (window_.channelsLoading()) {
        if (waited.elapsed() > kMaxWaitMs) return {false, QStringLiteral("the list was not read")};
        // qWait runs the event loop between checks, so the window keeps handling events while the
        // list loads; a plain sleep would block them.
        QTest::qWait(5);
    }
    return {true, statusText()};
}

PanelDriver::Reply PanelDriver::choose(const QString& name, const QString& entry) {
    auto* combo = window_.findChild<QComboBox*>(name);
    if (!combo) return {false, QStringLiteral("no drop-down named %1").arg(name)};
    bool ok = false;
    const int index = entry.toInt(&ok);
    // With three entries 0 to 2 pass; an empty list refuses every number.
    if (!ok || index < 0 || index >= combo->count()) {
        return {false, QStringLiteral("%1 has no entry %2").arg(name, entry)};
    }
    // setCurrentIndex would accept a disabled entry, which an operator's click cannot choose.
    if (!(combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled)) {
        return {false, QStringLiteral("entry %1 of %2 cannot be chosen").arg(entry, name)};
    }
    // What a click in the open list does: the entry becomes current and is activated.
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so slots connected to
    // it would not run without this.
    emit combo->activated(index);
    return {true, statusText()};
}

PanelDriver::Reply PanelDriver::screenshot(const QString& path) {
    if (path.isEmpty()) return {false, QStringLiteral("screenshot takes a path")};
    if (!window_.grab().save(path, "PNG")) {
        return {false, QStringLiteral("cannot save %1").arg(path)};
    }
    return {true, path};
}

QString PanelDriver::statusText() {
    auto* box = window_.findChild<QPlainTextEdit*>(QStringLiteral("textBox1"));
    return box ? box->toPlainText() : QString();
}
