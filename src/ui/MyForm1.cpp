// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MyForm1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "panel/channel_texts.h"
#include "ui/about_credits.h"
#include "ui/channel_list_model.h"
#include "ui/frequency_tuner.h"
#include "ui/icon_pixels.h"
#include "ui/layout_scale.h"
#include "ui/lazy_icon_style.h"
#include "ui/port_box.h"

namespace Project4 {

const QString MyForm1::kPortNotOpened = QString::fromLatin1(panel::kPortNotOpened);
const QString MyForm1::kSelectPortSettings = QString::fromLatin1(panel::kSelectPortSettings);
const QString MyForm1::kPortAlreadyOpen = QString::fromLatin1(panel::kPortAlreadyOpen);
const QString MyForm1::kPortOpened = QString::fromLatin1(panel::kPortOpened);
const QString MyForm1::kPortNotFree = QString::fromLatin1(panel::kPortNotFree);
const QString MyForm1::kPortClosed = QString::fromLatin1(panel::kPortClosed);

namespace {

// The window's texts in the operator's language; the sources are the English ones.
QString windowText(const char* source) { return QCoreApplication::translate("MyForm1", source); }

const QString kTitle = QStringLiteral("Orbeck - Tessaly");
const QColor kLightSteelBlue(176, 196, 222);

// The menu bar's design height; the controls' panel starts below it.
constexpr int kMenuHeight = 24;

// Puts controls on the panel below the menu bar at their places in the design, which counts
// from the window's top-left corner, menu bar included.
class Placer {
public:
    Placer(QWidget* panel, const LayoutScale& scale)
        : panel_(panel), scale_(scale), panel_top_(scale.y(kMenuHeight)) {}

    template <typename W>
    W* make(const char* name, const QString& text, int x, int y, int w, int h) const {
        auto* widget = new W(panel_);
        widget->setObjectName(QString::fromLatin1(name));
        if constexpr (requires { widget->setText(text); }) {
            widget->setText(text);
        }
        widget->setGeometry(scale_.rect(x, y, w, h).translated(0, -panel_top_));
        return widget;
    }

    QLabel* label(const char* name, const QString& text, int x, int y, int w, int h) const {
        auto* label = make<QLabel>(name, text, x, y, w, h);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }

    template <typename Box = QComboBox>
    Box* combo(const char* name, int x, int y) const {
        auto* box = make<Box>(name, {}, x, y, 80, 21);
        // Editable through a line edit of its own: setEditable() would also build the drop-down
        // list's container and view at once, which Qt otherwise makes when the list first opens.
        box->setLineEdit(new QLineEdit(box));
        // Typed text is used as it stands; it does not become a list entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    }

private:
    QWidget* panel_;
    const LayoutScale& scale_;
    int panel_top_;
};

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QString aboutText() {
    const QString author = QString::fromUtf8(about_credits::kAuthor);
    const QString callsign = QString::fromUtf8(about_credits::kCallsign);
    return QStringList{
        windowText(QT_TRANSLATE_NOOP("MyForm1",
                                     "Program for controlling FT857 and FT817 via CAT interface")),
        QString(),
        kTitle,
        windowText(QT_TRANSLATE_NOOP("MyForm1", "version 1.3 beta")),
        QString(),
        windowText(QT_TRANSLATE_NOOP("MyForm1", "by %1, %2")).arg(author, callsign),
        QString(),
        windowText(QT_TRANSLATE_NOOP("MyForm1", "Comments on:")),
        QString::fromUtf8(about_credits::kContact),
    }
        .join(QLatin1Char('\n'));
}

// The mast pictogram, from the pixels compiled in: no image file to read at start.
QIcon windowIconFromPixels() {
    const QImage pixels(reinterpret_cast<const uchar*>(icon_pixels::kArgb), icon_pixels::kWidth,
                        icon_pixels::kHeight, QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(pixels));
}

}  // namespace

// A list as the loader's thread read it.
struct MyForm1::LoadedChannels {
    panel::ChannelLoad load;
    std::shared_ptr<const channels::ChannelList> list;
};

std::span<const MyForm1::CommandButton> MyForm1::commandButtons() {
    using cat::Command;
    // One row per button reads better than one field per line.
    // clang-format off
    static const CommandButton kButtons[] = {
        {"btnRigModeCw",  "CW",       {116, 203, 80, 30}, Command::ModeCw,
          &MyForm1::btnRigModeCw_Click,       &MyForm1::btnRigModeCw},
        {"btnRigModeUsb", "USB",      {288, 203, 80, 30}, Command::ModeUsb,
          &MyForm1::btnRigModeUsb_Click,      &MyForm1::btnRigModeUsb},
        {"btnRigModeLsb", "LSB",      {374, 203, 80, 30}, Command::ModeLsb,
          &MyForm1::btnRigModeLsb_Click,      &MyForm1::btnRigModeLsb},
        {"btnRigModeFm",  "FM",       {30, 203, 80, 30},  Command::ModeFm,
          &MyForm1::btnRigModeFm_Click,       &MyForm1::btnRigModeFm},
        {"btnRigModeDig", "DIG",      {202, 203, 80, 30}, Command::ModeDig,
          &MyForm1::btnRigModeDig_Click,      &MyForm1::btnRigModeDig},
        //: Sends the radio the frequency typed beside it. Each button's text must fit its
        //: design size at 8.25 points: 72 pixels here, 42 for Lock and Unlock, 62 for Open.
        {"btnRigSetFreq", QT_TRANSLATE_NOOP("MyForm1", "Set"),      {288, 102, 80, 30}, Command::SetFrequency,
          &MyForm1::btnRigSetFreq_Click,      &MyForm1::btnRigSetFreq},
        //: Locks the radio's dial and keys, as its LOCK key does.
        {"btnRigLock",    QT_TRANSLATE_NOOP("MyForm1", "Lock"),     {404, 283, 50, 20}, Command::Lock,
          &MyForm1::btnRigLock_Click,         &MyForm1::btnRigLock},
        {"btnRigUnlock",  QT_TRANSLATE_NOOP("MyForm1", "Unlock"),   {404, 303, 50, 20}, Command::Unlock,
          &MyForm1::btnRigUnlock_Click,       &MyForm1::btnRigUnlock},
        {"btnRigVfoAB",   "VFO A/B",  {30, 293, 80, 30},  Command::ToggleVfo,
          &MyForm1::btnRigVfoAB_Click,        &MyForm1::btnRigVfoAB},
        {"btnRigSplitOn", QT_TRANSLATE_NOOP("MyForm1", "Split ON"), {116, 293, 80, 30}, Command::SplitOn,
          &MyForm1::btnRigSplitOn_Click,      &MyForm1::btnRigSplitOn},
        {"btnRigSplitOff", QT_TRANSLATE_NOOP("MyForm1", "Split OFF"), {202, 293, 80, 30}, Command::SplitOff,
          &MyForm1::btnRigSplitOff_Click,     &MyForm1::btnRigSplitOff},
    };
    // clang-format on
    return kButtons;
}

MyForm1::MyForm1(QWidget* parent) : MyForm1(defaultWindowFont(), parent) {}

MyForm1::MyForm1(const QFont& window_font, QWidget* parent)
    : QWidget(parent), panel_(serialPort1, panelView()) {
    InitializeComponent(window_font);
    findPorts();
    // A busy pointer while Open, Close or a press holds the window longer than a moment.
    serialPort1.setBusyNotice(
        std::chrono::milliseconds(100), [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); },
        [] { QGuiApplication::restoreOverrideCursor(); });
}

MyForm1::~MyForm1() { Dispose(); }

QFont MyForm1::sansSerif(double points) {
    // Liberation Sans has the metrics of the family the layout was drawn with and covers the
    // Central European letters; so does DejaVu Sans, only wider. Which one this machine has is
    // found once: every later font names it alone, so that no size looks for the missing
    // family again.
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        for (const QString& family : wanted) {
            if (QFontDatabase::hasFamily(family)) return QStringList{family};
        }
        return wanted;
    }();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

void MyForm1::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // A list still being read is read to its end (bounded: a second or so at the most), so that
    // no thread outlives the window.
    for (QThread* loader : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) loader->wait();
    serialPort1.close();
    timer1->stop();
    if (isVisible()) hide();
}

void MyForm1::Exit() {
    // Every window closes, this one releasing the port as it goes, and the event loop ends.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MyForm1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) Dispose();
}

void MyForm1::InitializeComponent(const QFont& window_font) {
    // Before the first control: the menu bar asks for its standard icons as it is made.
    LazyIconStyle::install();
    setObjectName(QStringLiteral("MyForm1"));
    setWindowTitle(kTitle);
    setWindowIcon(windowIconFromPixels());
    setFont(window_font);
    const LayoutScale scale(font());

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("timer1"));
    timer1->setInterval(1000);
    bindHandler(timer1, &QTimer::timeout, &MyForm1::timer1_Tick);

    menuStrip1 = new QMenuBar(this);
    menuStrip1->setObjectName(QStringLiteral("menuStrip1"));
    // The menu bar belongs to the window's client area, also where the desktop offers a global
    // menu.
    menuStrip1->setNativeMenuBar(false);
    const char* const file_source = QT_TRANSLATE_NOOP("MyForm1", "File");
    const char* const about_source = QT_TRANSLATE_NOOP("MyForm1", "About");
    const QString file_text = windowText(file_source);
    const QString about_text = windowText(about_source);
    // The bar in the desktop's menu font where it names one (Windows: the system's, Segoe UI
    // 9 pt on Windows 10 and 11, the same as its text font), else in the window's. Set here, so
    // that the font the items are measured in is the one they are laid out in: left to Qt, the
    // bar lays its items out in the menu font while it is polished, and then takes the window's
    // from its style sheet. A font of the bar's own is one that is no copy of the application's,
    // as Qt tells them apart.
    const QFont menu_font = QApplication::font("QMenuBar");
    if (!menu_font.isCopyOf(QApplication::font())) menuStrip1->setFont(menu_font);
    // Items 20 rows tall in the 24-row bar, drawn flat so that no line runs under them. Where
    // the bar's texts are taller than the window font's English ones (a larger font, or letters
    // from a taller one: Japanese from a CJK font), the padding gives up what they need beyond
    // those, and where they are shorter it takes up the rest, so that the items keep their
    // height; what the padding cannot give, the bar gains below, and the window with it.
    const auto rows = [](const QFontMetrics& metrics, const QString& text) {
        return metrics.size(Qt::TextShowMnemonic, text).height();
    };
    const QFontMetrics window_metrics(font());
    const QFontMetrics bar_metrics(menuStrip1->font());
    const int design_rows = std::max(rows(window_metrics, QString::fromLatin1(file_source)),
                                     rows(window_metrics, QString::fromLatin1(about_source)));
    const int text_rows = std::max(rows(bar_metrics, file_text), rows(bar_metrics, about_text));
    const int taller = text_rows - design_rows;
    constexpr int kItemTop = 3;
    constexpr int kItemBottom = 4;
    constexpr int kBarPadding = 2;
    const int item_top = std::max(0, kItemTop - taller / 2);
    const int item_bottom = std::max(0, kItemBottom - (taller - taller / 2));
    const int menu_extra_rows =
        std::max(0, 2 * kBarPadding + item_top + text_rows + item_bottom - scale.y(kMenuHeight));
    menuStrip1->setFixedHeight(scale.y(kMenuHeight) + menu_extra_rows);
    menuStrip1->setStyleSheet(
        QStringLiteral("QMenuBar { padding: %1px %1px; }"
                       "QMenuBar::item { padding: %2px 9px %3px; background: transparent; }"
                       "QMenuBar::item:selected { background: palette(highlight);"
                       " color: palette(highlighted-text); }")
            .arg(kBarPadding)
            .arg(item_top)
            .arg(item_bottom));
    fileToolStripMenuItem = menuStrip1->addMenu(file_text);
    fileToolStripMenuItem->setObjectName(QStringLiteral("fileToolStripMenuItem"));
    openChannelsToolStripMenuItem = fileToolStripMenuItem->addAction(
        windowText(QT_TRANSLATE_NOOP("MyForm1", "Open channels…")));
    openChannelsToolStripMenuItem->setObjectName(QStringLiteral("openChannelsToolStripMenuItem"));
    bindHandler(openChannelsToolStripMenuItem, &QAction::triggered,
                &MyForm1::openChannelsToolStripMenuItem_Click);
    exitToolStripMenuItem =
        fileToolStripMenuItem->addAction(windowText(QT_TRANSLATE_NOOP("MyForm1", "Exit")));
    exitToolStripMenuItem->setObjectName(QStringLiteral("exitToolStripMenuItem"));
    // A command on the bar itself: a click runs it, no drop-down.
    aboutToolStripMenuItem = menuStrip1->addAction(about_text);
    aboutToolStripMenuItem->setObjectName(QStringLiteral("aboutToolStripMenuItem"));
    bindHandler(exitToolStripMenuItem, &QAction::triggered, &MyForm1::exitToolStripMenuItem_Click);
    bindHandler(aboutToolStripMenuItem, &QAction::triggered,
                &MyForm1::aboutToolStripMenuItem_Click);

    clientArea = new QScrollArea(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFrameShape(QFrame::NoFrame);
    clientArea->setFocusPolicy(Qt::NoFocus);
    clientPanel = new QWidget;
    clientPanel->setObjectName(QStringLiteral("clientPanel"));
    setColour(clientPanel, QPalette::Window, kLightSteelBlue);
    // Scroll bars appear once the window is smaller than the area the controls cover.
    clientPanel->setMinimumSize(scale.x(787), scale.y(323) - scale.y(kMenuHeight));
    clientArea->setWidgetResizable(true);
    clientArea->setWidget(clientPanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuStrip1);
    layout->addWidget(clientArea);

    const Placer place(clientPanel, scale);
    progressBar1 = place.make<QProgressBar>("progressBar1", {}, 767, 303, 20, 20);
    progressBar1->setRange(0, 100);
    progressBar1->setValue(0);
    progressBar1->setTextVisible(false);

    comboBox1 = place.combo<PortBox>("comboBox1", 608, 217);
    btnOpenComPort = place.make<QPushButton>(
        "btnOpenComPort", windowText(QT_TRANSLATE_NOOP("MyForm1", "Open")), 717, 214, 70, 25);
    btnCloseComPort = place.make<QPushButton>(
        "btnCloseComPort", windowText(QT_TRANSLATE_NOOP("MyForm1", "Close")), 717, 250, 70, 25);
    lblComStatus = place.label(
        "lblComStatus", windowText(QT_TRANSLATE_NOOP("MyForm1", "COM status:")), 548, 287, 65, 13);
    for (const CommandButton& b : commandButtons()) {
        const QRect& r = b.design;
        this->*b.button = place.make<QPushButton>(b.name, windowText(b.text), r.x(), r.y(),
                                                  r.width(), r.height());
    }
    lblRigName = place.label("lblRigName", "FT-857 / FT-817", 330, 33, 158, 25);
    lblRigName->setFont(sansSerif(15));
    txtRigFreq = place.make<QLineEdit>("txtRigFreq", "145725", 30, 106, 200, 23);
    txtRigFreq->setFont(sansSerif(10));
    new FrequencyTuner(
        txtRigFreq, [this] { return frequencyUnit(); },
        [this](const QString& text, int cursor, int place, int count, cat::FrequencyUnit unit) {
            return panel_.stepFrequency(text, cursor, place, count, unit);
        });
    // Drawn flat in Khaki with a raised edge, as an unthemed button of the desktop is: the
    // style's own shading would turn the Khaki pale.
    btnRigSetFreq->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(240, 230, 140); border: 1px solid;"
        " border-color: white rgb(105, 105, 105) rgb(105, 105, 105) white; }"
        "QPushButton:pressed { border-color: rgb(105, 105, 105) white white rgb(105, 105, 105); }"
        "QPushButton:focus { border-color: black; }"));

    textBox1 = place.make<QPlainTextEdit>("textBox1", {}, 549, 303, 212, 20);
    textBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox1->setTabChangesFocus(true);
    // One line tall: a narrow margin keeps the whole line in view, and a long status stays on
    // that line instead of wrapping into a half-hidden second one.
    textBox1->document()->setDocumentMargin(1);
    textBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A status longer than the box can show is there in full when the pointer rests on it.
    connect(textBox1, &QPlainTextEdit::textChanged, this, [this] {
        textBox1->setToolTip(textBox1->toPlainText());
        // Also what the operator types there: the panel puts no failure back over it.
        panel_.statusBoxChanged(textBox1->toPlainText());
    });

    label1 = place.label("label1", windowText(QT_TRANSLATE_NOOP("MyForm1", "Frequency:")), 27, 90,
                         60, 13);
    label2 =
        place.label("label2", windowText(QT_TRANSLATE_NOOP("MyForm1", "Mode:")), 27, 187, 37, 13);

    comboBoxBaudRate = place.combo("comboBoxBaudRate", 608, 254);
    comboBoxBaudRate->addItems({"4800", "9600", "19200", "38400", "115200"});
    comboBoxBaudRate->setCurrentText(QStringLiteral("4800"));

    label5 = place.label("label5", windowText(QT_TRANSLATE_NOOP("MyForm1", "Baud rate:")), 548, 257,
                         56, 13);
    label3 = place.label("label3", windowText(QT_TRANSLATE_NOOP("MyForm1", "COM port:")), 548, 220,
                         55, 13);
    label6 = place.label("label6", windowText(QT_TRANSLATE_NOOP("MyForm1", "CAT settings:")), 635,
                         186, 92, 17);
    label6->setFont(sansSerif(10));
    // Both unit buttons sit directly on the panel, so they are one exclusive pair.
    radioBtnRigkHz = place.make<QRadioButton>("radioBtnRigkHz", "kHz", 236, 102, 44, 17);
    radioBtnRigkHz->setChecked(true);
    radioBtnRigHz = place.make<QRadioButton>("radioBtnRigHz", "Hz", 236, 119, 38, 17);
    connect(radioBtnRigkHz, &QRadioButton::toggled, this, &MyForm1::updateUnitTabStops);
    updateUnitTabStops();

    // The channel box in the free row between the frequency and the mode buttons; until a list
    // is opened it says how to open one.
    lblRigChannel = place.label(
        "lblRigChannel", windowText(QT_TRANSLATE_NOOP("MyForm1", "Channel:")), 27, 140, 60, 13);
    comboBoxRigChannel = place.make<QComboBox>("comboBoxRigChannel", {}, 30, 156, 340, 21);
    // Its width is the design's whatever the list holds: no entry is measured for it.
    comboBoxRigChannel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBoxRigChannel->setPlaceholderText(
        windowText(QT_TRANSLATE_NOOP("MyForm1", "File > Open channels… lists them here")));
    comboBoxRigChannel->setToolTip(windowText(QT_TRANSLATE_NOOP(
        "MyForm1", "Channels from a CHIRP CSV file or gqrx bookmarks: File > Open channels…")));
    comboBoxRigChannel->setAccessibleDescription(windowText(QT_TRANSLATE_NOOP(
        "MyForm1", "Picking a channel sends its mode, frequency, repeater shift and tone")));
    //: Lists the rows of the channel file that could not be read. Must fit 72 pixels at 8.25
    //: points, as Set does.
    btnRigChannelSkipped = place.make<QPushButton>(
        "btnRigChannelSkipped", windowText(QT_TRANSLATE_NOOP("MyForm1", "Skipped…")), 374, 155, 80,
        23);
    btnRigChannelSkipped->setEnabled(false);
    btnRigChannelSkipped->setAccessibleDescription(
        windowText(QT_TRANSLATE_NOOP("MyForm1", "The rows of the channel file that were skipped")));
    connect(comboBoxRigChannel, &QComboBox::activated, this, [this](int index) {
        panel_.runCommand([this, index] { comboBoxRigChannel_Activated(index); });
    });
    bindHandler(btnRigChannelSkipped, &QPushButton::clicked, &MyForm1::btnRigChannelSkipped_Click);

    nameForAccessibility();
    // A caption whose letters come from a font taller than the window's (a CJK one) would lose
    // their lowest rows at the top of its design height: it is centred there instead.
    for (QLabel* caption : clientPanel->findChildren<QLabel*>()) {
        if (caption->fontMetrics().size(0, caption->text()).height() > caption->height()) {
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    // Straight to the handlers, which hand the press to the panel: nothing the panel does lets
    // a failure out (panel/panel.h).
    connect(btnOpenComPort, &QPushButton::clicked, this, &MyForm1::btnOpenComPort_Click);
    connect(btnCloseComPort, &QPushButton::clicked, this, &MyForm1::btnCloseComPort_Click);
    for (const CommandButton& b : commandButtons()) {
        connect(this->*b.button, &QPushButton::clicked, this, b.handler);
    }

    const QWidget* const tab_order[] = {
        comboBox1,
        btnOpenComPort,
        btnCloseComPort,
        btnRigModeCw,
        btnRigModeUsb,
        btnRigModeLsb,
        btnRigModeFm,
        btnRigModeDig,
        txtRigFreq,
        btnRigSetFreq,
        textBox1,
        comboBoxBaudRate,
        btnRigLock,
        btnRigUnlock,
        btnRigVfoAB,
        btnRigSplitOn,
        btnRigSplitOff,
        radioBtnRigkHz,
        radioBtnRigHz,
        // Added after the design's own order, which stays as it was.
        comboBoxRigChannel,
        btnRigChannelSkipped,
    };
    for (std::size_t i = 1; i < std::size(tab_order); ++i) {
        setTabOrder(const_cast<QWidget*>(tab_order[i - 1]), const_cast<QWidget*>(tab_order[i]));
    }
    comboBox1->setFocus();

    // The limits hold the client area, from the smallest useful window up to the design size,
    // and the window opens at that size.
    const QSize extra(0, menu_extra_rows);
    setMinimumSize(scale.size(284, 261) + extra);
    setMaximumSize(scale.size(834, 361) + extra);
    resize(scale.size(834, 361) + extra);
}

template <typename Sender, typename Signal>
void MyForm1::bindHandler(Sender* sender, Signal signal, void (MyForm1::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { panel_.runHandler([this, handler] { (this->*handler)(); }); });
}

panel::Panel::View MyForm1::panelView() {
    // The controls are made after the panel: these look them up when the panel first speaks.
    return {
        [this](const QString& text) { textBox1->setPlainText(text); },
        [this](int value) { progressBar1->setValue(value); },
        [this](const QString& detail) {
            const QString text = textBox1->toPlainText();
            textBox1->setToolTip(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
        },
    };
}

void MyForm1::nameForAccessibility() {
    // Each caption names its field. On Linux Qt names a combo box by its text, so there the
    // caption is read through the buddy relation ("labelled by"); elsewhere, and for the line
    // edits inside the combo boxes, by the accessible name.
    const struct {
        QLabel* caption;
        QWidget* field;
        QString name;
    } captions[] = {
        {label3, comboBox1, windowText(QT_TRANSLATE_NOOP("MyForm1", "COM port"))},
        {label5, comboBoxBaudRate, windowText(QT_TRANSLATE_NOOP("MyForm1", "Baud rate"))},
        {label1, txtRigFreq, windowText(QT_TRANSLATE_NOOP("MyForm1", "Frequency"))},
        {lblComStatus, textBox1, windowText(QT_TRANSLATE_NOOP("MyForm1", "COM status"))},
        {lblRigChannel, comboBoxRigChannel, windowText(QT_TRANSLATE_NOOP("MyForm1", "Channel"))},
    };
    for (const auto& [caption, field, name] : captions) {
        caption->setBuddy(field);
        caption->setAccessibleName(name);
        field->setAccessibleName(name);
        auto* box = qobject_cast<QComboBox*>(field);
        if (box && box->lineEdit()) box->lineEdit()->setAccessibleName(name);
    }
    radioBtnRigkHz->setAccessibleDescription(
        windowText(QT_TRANSLATE_NOOP("MyForm1", "Frequency in kilohertz")));
    radioBtnRigHz->setAccessibleDescription(
        windowText(QT_TRANSLATE_NOOP("MyForm1", "Frequency in hertz")));

    // The bar's colour alone tells nothing to someone who cannot see it.
    progressBar1->setAccessibleName(windowText(QT_TRANSLATE_NOOP("MyForm1", "Port open")));
    connect(progressBar1, &QProgressBar::valueChanged, this, &MyForm1::updateIndicatorDescription);
    updateIndicatorDescription();
}

void MyForm1::updateIndicatorDescription() {
    progressBar1->setAccessibleDescription(
        //: How a screen reader describes the port indicator ("Port open"): the port is open.
        progressBar1->value() > 0 ? windowText(QT_TRANSLATE_NOOP("MyForm1", "open"))
                                  : windowText(QT_TRANSLATE_NOOP("MyForm1", "closed")));
}

void MyForm1::updateUnitTabStops() {
    for (QRadioButton* unit : {radioBtnRigkHz, radioBtnRigHz}) {
        unit->setFocusPolicy(unit->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void MyForm1::exitToolStripMenuItem_Click() { Exit(); }

void MyForm1::aboutToolStripMenuItem_Click() {
    QMessageBox box(QMessageBox::NoIcon, windowText(QT_TRANSLATE_NOOP("MyForm1", "About")),
                    aboutText(), QMessageBox::Ok, this);
    // The credits are build settings and are shown as they stand, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MyForm1::timer1_Tick() {}

void MyForm1::openChannelsToolStripMenuItem_Click() {
    const QString path = QFileDialog::getOpenFileName(
        this, windowText(QT_TRANSLATE_NOOP("MyForm1", "Open channels")), QString(),
        // Qt's filter list: one filter a text, ";;" between them.
        windowText(QT_TRANSLATE_NOOP("MyForm1", "Channel lists (*.csv)")) + QStringLiteral(";;") +
            windowText(QT_TRANSLATE_NOOP("MyForm1", "All files (*)")));
    if (!path.isEmpty()) openChannels(path);
}

void MyForm1::openChannels(const QString& path) {
    const int load = ++channel_loads_;
    auto loaded = std::make_shared<LoadedChannels>();
    // The thread captures nothing of the window: it may end after a newer list took its place.
    QThread* loader = QThread::create([loaded, path] {
        loaded->load = panel::loadChannelFile(path);
        if (loaded->load.list) {
            loaded->list =
                std::make_shared<const channels::ChannelList>(std::move(*loaded->load.list));
            loaded->load.list.reset();
        }
    });
    loader->setParent(this);
    channel_loader_ = loader;
    connect(loader, &QThread::finished, this, [this, loader, loaded, load] {
        if (channel_loader_ == loader) channel_loader_ = nullptr;
        loader->deleteLater();
        // An older opening's list gives way to the newer one.
        if (load == channel_loads_) panel_.runHandler([&] { showChannels(loaded); });
    });
    panel_.report(
        windowText(QT_TRANSLATE_NOOP("MyForm1", "Reading %1…")).arg(QFileInfo(path).fileName()));
    loader->start();
}

bool MyForm1::channelsLoading() const { return channel_loader_ != nullptr; }

void MyForm1::showChannels(const std::shared_ptr<LoadedChannels>& loaded) {
    panel_.report(loaded->load.summary);
    // A file that is no list leaves the list shown as it was.
    if (!loaded->list) return;
    // Owned by the box, which frees the list before when it takes this one.
    auto* const model = new ChannelListModel(loaded->list, comboBoxRigChannel);
    // Made when the first list comes, not with the window: the list view is not needed before.
    if (auto* view = qobject_cast<QListView*>(comboBoxRigChannel->view())) {
        view->setUniformItemSizes(true);
    }
    comboBoxRigChannel->setModel(model);
    comboBoxRigChannel->setCurrentIndex(-1);
    channels_ = loaded;
    comboBoxRigChannel->setToolTip(loaded->load.file_name);
    btnRigChannelSkipped->setEnabled(!loaded->load.skipped.isEmpty());
}

void MyForm1::comboBoxRigChannel_Activated(int index) {
    if (!channels_ || index < 0) return;
    const int row = comboBoxRigChannel->itemData(index, Qt::UserRole).toInt();
    const channels::Channel& channel = channels_->list->channels.at(static_cast<std::size_t>(row));
    // Such an entry cannot be chosen; should one come here all the same, nothing is sent.
    if (!channel.recallable()) {
        panel_.report(panel::refusalText(channel.refusal));
        return;
    }
    const QString name =
        channel.name.empty() ? panel::channelLabel(channel) : QString::fromUtf8(channel.name);
    const panel::Panel::ChannelPick shown =
        panel_.pickChannel(channel.settings, name, frequencyUnit());
    txtRigFreq->setText(shown.frequency_text);
    (shown.unit == cat::FrequencyUnit::kHz ? radioBtnRigkHz : radioBtnRigHz)->setChecked(true);
}

void MyForm1::btnRigChannelSkipped_Click() {
    if (!channels_) return;
    const QStringList& skipped = channels_->load.skipped;
    // The first rows in the box, every one of them behind "Show Details".
    constexpr qsizetype kShown = 20;
    QMessageBox box(QMessageBox::NoIcon, windowText(QT_TRANSLATE_NOOP("MyForm1", "Skipped rows")),
                    windowText(QT_TRANSLATE_NOOP("MyForm1", "Rows of %1 that were skipped: %2"))
                        .arg(channels_->load.file_name)
                        .arg(skipped.size()),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(skipped.mid(0, kShown).join(QLatin1Char('\n')));
    if (skipped.size() > kShown) box.setDetailedText(skipped.join(QLatin1Char('\n')));
    box.exec();
}

void MyForm1::findPorts() {
    // The list is read when the operator opens it (and again at every opening), not here: the
    // scan of the machine's tty devices would hold up the window's first frame. The box itself
    // starts empty until the operator chooses.
    comboBox1->setCurrentIndex(-1);
    comboBox1->setEditText(QString());
}

void MyForm1::btnOpenComPort_Click() {
    panel_.open(comboBox1->currentText(), comboBoxBaudRate->currentText());
}

void MyForm1::btnCloseComPort_Click() { panel_.close(); }

void MyForm1::btnRigModeCw_Click() { panel_.send(cat::Command::ModeCw); }
void MyForm1::btnRigModeUsb_Click() { panel_.send(cat::Command::ModeUsb); }
void MyForm1::btnRigModeLsb_Click() { panel_.send(cat::Command::ModeLsb); }
void MyForm1::btnRigModeFm_Click() { panel_.send(cat::Command::ModeFm); }
void MyForm1::btnRigModeDig_Click() { panel_.send(cat::Command::ModeDig); }
void MyForm1::btnRigLock_Click() { panel_.send(cat::Command::Lock); }
void MyForm1::btnRigUnlock_Click() { panel_.send(cat::Command::Unlock); }
void MyForm1::btnRigVfoAB_Click() { panel_.send(cat::Command::ToggleVfo); }
void MyForm1::btnRigSplitOn_Click() { panel_.send(cat::Command::SplitOn); }
void MyForm1::btnRigSplitOff_Click() { panel_.send(cat::Command::SplitOff); }

void MyForm1::btnRigSetFreq_Click() { panel_.setFrequency(txtRigFreq->text(), frequencyUnit()); }

cat::FrequencyUnit MyForm1::frequencyUnit() const {
    return radioBtnRigkHz->isChecked() ? cat::FrequencyUnit::kHz : cat::FrequencyUnit::Hz;
}

}  // namespace Project4
