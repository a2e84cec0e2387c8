// The toolkit's floor for the start-up benchmark: a bare Qt window of the panel's size and
// nothing of the panel's own. Given a count, it holds that many plain buttons; given a census
// "QPushButton:13,QLabel:8,..." (as ShownProbe prints it), it holds widgets of those kinds in
// those numbers, with Qt's defaults, so that the cost of the kinds can be told from the cost of
// the panel's own work. With "--stay" after it, it stays open like a real program (for the run
// under an X server, which watches for the window itself) instead of quitting at its first paint.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "shown_probe.h"

namespace {

QWidget* make(const QString& kind, QWidget* parent) {
    if (kind == QLatin1String("QLabel")) return new QLabel(QStringLiteral("Label:"), parent);
    if (kind == QLatin1String("QComboBox")) {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems({"4800", "9600", "19200", "38400", "115200"});
        return box;
    }
    if (kind == QLatin1String("QLineEdit")) return new QLineEdit(QStringLiteral("145725"), parent);
    if (kind == QLatin1String("QPlainTextEdit")) return new QPlainTextEdit(parent);
    if (kind == QLatin1String("QProgressBar")) return new QProgressBar(parent);
    if (kind == QLatin1String("QRadioButton"))
        return new QRadioButton(QStringLiteral("kHz"), parent);
    if (kind == QLatin1String("QMenu")) return new QMenu(QStringLiteral("Menu"), parent);
    if (kind == QLatin1String("QMenuBar")) {
        auto* bar = new QMenuBar(parent);
        bar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
        return bar;
    }
    if (kind == QLatin1String("QScrollArea")) return new QScrollArea(parent);
    if (kind == QLatin1String("QPushButton"))
        return new QPushButton(QStringLiteral("Button"), parent);
    return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv) {
    const QString what = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("27");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    ShownProbe::mark("toolkit");
    QWidget window;
    window.resize(834, 361);

    QStringList kinds;
    bool plain = false;
    const int buttons = what.toInt(&plain);
    if (plain) {
        for (int i = 0; i < buttons; ++i) kinds << QStringLiteral("QPushButton");
    } else {
        for (const QString& entry : what.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList kind_count = entry.split(QLatin1Char(':'));
            for (int i = 0; i < kind_count.value(1).toInt(); ++i) kinds << kind_count.value(0);
        }
    }
    for (int i = 0; i < kinds.size(); ++i) {
        QWidget* w = make(kinds[i], &window);
        w->setObjectName(QStringLiteral("widget%1").arg(i));
        if (!qobject_cast<QMenu*>(w)) w->setGeometry(10 + (i % 8) * 100, 30 + (i / 8) * 40, 90, 25);
    }
    ShownProbe::mark("built");
    const bool stay = argc > 2 && QLatin1String(argv[2]) == QLatin1String("--stay");
    std::unique_ptr<ShownProbe> probe;
    if (!stay) probe = std::make_unique<ShownProbe>(&window);
    window.show();
    return QApplication::exec();
}
