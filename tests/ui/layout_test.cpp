// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is laid out, read from the live widgets: every control's place, size, text,
// font and colour, at the default window font and at a larger one, the menus, the icon, the size
// limits and scrolling, the unit pair, the Tab order and where the focus starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/layout_scale.h"
#include "ui/translations.h"
#include "window_only_fixture.h"

namespace {

using Project4::MyForm1;

// Each control's place in the window's client area (menu bar included) at the design font.
struct Placed {
    // The Qt object name, by which control() finds the widget.
    const char* name;
    const char* text;  // nullptr: the control shows no text of its own
    // Pixels, with y counted from the top of the menu bar: lblRigName at 33 begins 9 rows below
    // the bar, which is 24 tall.
    int x, y, w, h;
};

const Placed kControls[] = {
    {"progressBar1", nullptr, 767, 303, 20, 20},
    {"comboBox1", "", 608, 217, 80, 21},
    {"btnOpenComPort", "Open", 717, 214, 70, 25},
    {"btnCloseComPort", "Close", 717, 250, 70, 25},
    {"lblComStatus", "COM status:", 548, 287, 65, 13},
    {"btnRigModeCw", "CW", 116, 203, 80, 30},
    {"lblRigName", "FT-857 / FT-817", 330, 33, 158, 25},
    {"btnRigModeUsb", "USB", 288, 203, 80, 30},
    {"btnRigModeLsb", "LSB", 374, 203, 80, 30},
    {"btnRigModeFm", "FM", 30, 203, 80, 30},
    {"btnRigModeDig", "DIG", 202, 203, 80, 30},
    {"txtRigFreq", "145725", 30, 106, 200, 23},
    {"btnRigSetFreq", "Set", 288, 102, 80, 30},
    {"textBox1", "", 549, 303, 212, 20},
    {"label1", "Frequency:", 27, 90, 60, 13},
    {"label2", "Mode:", 27, 187, 37, 13},
    {"comboBoxBaudRate", "4800", 608, 254, 80, 21},
    {"label5", "Baud rate:", 548, 257, 56, 13},
    {"label3", "COM port:", 548, 220, 55, 13},
    {"label6", "CAT settings:", 635, 186, 92, 17},
    {"btnRigLock", "Lock", 404, 283, 50, 20},
    {"btnRigUnlock", "Unlock", 404, 303, 50, 20},
    {"btnRigVfoAB", "VFO A/B", 30, 293, 80, 30},
    {"btnRigSplitOn", "Split ON", 116, 293, 80, 30},
    {"btnRigSplitOff", "Split OFF", 202, 293, 80, 30},
    {"radioBtnRigkHz", "kHz", 236, 102, 44, 17},
    {"radioBtnRigHz", "Hz", 236, 119, 38, 17},
    // The channel box, in the free row between the frequency and the mode buttons.
    {"lblRigChannel", "Channel:", 27, 140, 60, 13},
    {"comboBoxRigChannel", "", 30, 156, 340, 21},
    {"btnRigChannelSkipped", nullptr, 374, 155, 80, 23},
};
// Kept out of kControls because its width follows the window, 834 at full size and 284 at the
// smallest, while the controls keep theirs.
const Placed kMenuBar{"menuStrip1", nullptr, 0, 0, 834, 24};

// The controls with a font of their own; every other one uses the window's font.
struct OwnFont {
    const char* name;
    double points;
};
// These sizes are fixed in points: they stay the same when the window is built with a larger font.
const OwnFont kOwnFonts[] = {{"lblRigName", 15}, {"txtRigFreq", 10}, {"label6", 10}};

// No value means the control takes the window's font; the callers then fill in that size with
// value_or, 8.25 or 16.5.
std::optional<double> ownFontPoints(const char* name) {
    for (const auto& own : kOwnFonts) {
        if (QString::fromLatin1(own.name) == QString::fromLatin1(name)) return own.points;
    }
    return std::nullopt;
}

// Tab goes through these in this order, then back to the first.
const char* const kTabOrder[] = {
    "comboBox1",
    "btnOpenComPort",
    "btnCloseComPort",
    "btnRigModeCw",
    "btnRigModeUsb",
    "btnRigModeLsb",
    "btnRigModeFm",
    "btnRigModeDig",
    "txtRigFreq",
    "btnRigSetFreq",
    "textBox1",
    "comboBoxBaudRate",
    "btnRigLock",
    "btnRigUnlock",
    "btnRigVfoAB",
    "btnRigSplitOn",
    "btnRigSplitOff",
    "radioBtnRigkHz",
    // The channel box comes after the design's own order (its Skipped… button is a stop once
    // a list has skipped rows).
    "comboBoxRigChannel",
};

const QColor kLightSteelBlue(176, 196, 222);
const QColor kKhaki(240, 230, 140);

// QAbstractButton covers both push and radio buttons. A widget of another kind, such as the
// progress bar, gives an empty string, and so does a null pointer, since qobject_cast passes null
// through.
QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return QString();
}

// The largest difference in red, green or blue, not their sum: (240, 230, 140) and (238, 230, 143)
// are 3 apart. Alpha is left out.
int channelDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The window as the fixture builds it, or built again with another window font.
class WindowLayout : public testsupport::ShownWindowTest {
protected:
    // Without a font this does nothing, and the test uses the window that SetUp has already shown.
    // With one, the new window takes the old one's place, so pointers to controls fetched before
    // the call are dead. The ASSERT leaves only this method, not the test that called it.
    void build(std::optional<QFont> window_font = std::nullopt) {
        if (!window_font) return;
        form = std::make_unique<MyForm1>(*window_font);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Where the control is on screen, counted from the window's top-left corner.
    QRect placeOf(const char* name) {
        // A missing control gives an empty rectangle; control() has already recorded the failure.
        QWidget* w = control(name);
        // mapTo goes up through the parents, so the offset of a scrolled area is part of the
        // result; the scrolling test relies on that.
        return w ? QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()) : QRect();
    }

    QWidget* focused() {
        // Null while the application has no active window, which is why the Tab test first waits
        // for the window to be active.
        QWidget* w = QApplication::focusWidget();
        // An editable combo box's focus sits in its line edit.
        if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
        return w;
    }

    // Each edge where the design puts it times the scale, rounded to a whole pixel. An edge that
    // falls on a half pixel may be half a pixel off and the last bit of the product more: arm64
    // fuses the multiplication into the subtraction, which rounds once where x86-64 rounds twice.
    void expectScaled(const Placed& c, double fx, double fy) {
        // With a factor of 11/6, for example, an edge at 27 comes to 49.5, and both 49 and 50
        // pass. The 1e-9 is for the floating-point error alone.
        constexpr double kHalfPixel = 0.5 + 1e-9;
        const QRect r = placeOf(c.name);
        EXPECT_LE(std::abs(r.left() - c.x * fx), kHalfPixel) << c.name;
        EXPECT_LE(std::abs(r.top() - c.y * fy), kHalfPixel) << c.name;
        // The far edges are checked, not the width and height. At a factor of 1.4 lblComStatus's
        // neighbour label5, x 548 and width 56, has its edges at 767.2 and 845.6; rounded to 767
        // and 846 they leave a width of 79, though 56 times 1.4 is 78.4. left() + width() is used
        // because QRect::right() is one less.
        EXPECT_LE(std::abs(r.left() + r.width() - (c.x + c.w) * fx), kHalfPixel) << c.name;
        EXPECT_LE(std::abs(r.top() + r.height() - (c.y + c.h) * fy), kHalfPixel) << c.name;
    }

    // How a label's text is measured against its height: by the line the font gives it, or, for
    // letters that come from a taller font than the window's (CJK), by the rows the text inks.
    enum class TextHeight { Line, Ink };

    // No two controls overlap, and no text is cut off by its control.
    void expectTidy(TextHeight height = TextHeight::Line) {
        for (std::size_t i = 0; i < std::size(kControls); ++i) {
            // Starting at i + 1 takes each pair once and never a control with itself. Rectangles
            // that only touch do not intersect, so Unlock may begin at row 303, right below Lock's
            // last row 302.
            for (std::size_t j = i + 1; j < std::size(kControls); ++j) {
                EXPECT_FALSE(placeOf(kControls[i].name).intersects(placeOf(kControls[j].name)))
                    << kControls[i].name << " and " << kControls[j].name;
            }
            // The progress bar, the boxes and the combo boxes match none of the branches below and
            // are checked for overlap only.
            QWidget* w = control(kControls[i].name);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // The size hint is what the label needs for its text in its own font; the width is
                // held to it in both ways of measuring.
                EXPECT_LE(label->sizeHint().width(), label->width()) << kControls[i].name;
                if (height == TextHeight::Line) {
                    EXPECT_LE(label->sizeHint().height(), label->height()) << kControls[i].name;
                } else {
                    const auto [first, last] = inkRows(label);
                    // Fails for ink above the label's top, and also for a label that inks nothing,
                    // where both rows come back as -1.
                    EXPECT_GE(first, 0) << kControls[i].name;
                    EXPECT_LT(last, label->height()) << kControls[i].name;
                }
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                // initFrom copies the button's rectangle, font and state, from which the style
                // works out the room left for the text beside the round indicator.
                QStyleOptionButton option;
                option.initFrom(radio);
                const QRect text_area =
                    radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
                EXPECT_LE(QFontMetrics(radio->font()).horizontalAdvance(radio->text()),
                          text_area.width())
                    << kControls[i].name;
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                // A push button must leave 8 pixels across and 4 down beyond its text. In the
                // 20-row Lock button, for instance, the font may be at most 16 high.
                const QFontMetrics metrics(button->font());
                EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width())
                    << kControls[i].name;
                EXPECT_LE(metrics.height() + 4, button->height()) << kControls[i].name;
            }
        }
    }

    // The first and the last row the label's text inks, counted from the label's top: drawn
    // where and as the label draws it, but not clipped to the label (as the label's own drawing
    // is), with a label's height to spare above and below.
    static std::pair<int, int> inkRows(const QLabel* label) {
        // The image is three label heights tall and the label takes the middle third, so image row
        // y is label row y - h. With a height of 13 the label covers rows 13 to 25, and ink in row
        // 12 is reported as -1.
        const int h = label->height();
        QImage image(label->width(), 3 * h, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            // A painter on an image starts with a default font, not the label's.
            painter.setFont(label->font());
            painter.drawText(label->contentsRect().translated(0, h),
                             int(label->alignment()) | Qt::TextDontClip, label->text());
        }
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Any trace of ink counts, the faint pixels of a smoothed edge included.
                if (qAlpha(image.pixel(x, y)) == 0) continue;
                if (first < 0) first = y - h;
                last = y - h;
                // One inked pixel settles the row; this leaves only the loop over x.
                break;
            }
        }
        return {first, last};
    }

    // The grab holds this widget's own picture, so the point counts from the widget's top-left
    // corner, not the window's.
    QColor pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

    // File and About on the bar, not behind its overflow button, whatever the bar's font: each
    // item whole inside the bar, all as tall as one another, 20 rows in the design's 24-row bar;
    // a bar grown for a taller font pushes the controls down and the window grows with it, so
    // that they keep their places below it and no scroll bar comes. The bar's font is checked
    // where one is named: on Windows it is the system's menu font, which the Windows tests name
    // (TESSALY_TEST_MENU_FONT), so that they fail if the prefix's font is not the one in use.
    void expectMenuBarHoldsItsItems(
        const QString& menu_font = qEnvironmentVariable("TESSALY_TEST_MENU_FONT")) {
        auto* bar = control<QMenuBar>("menuStrip1");
        ASSERT_NE(bar, nullptr);
        // The runs at 125, 150 and 200 % say so, so that they fail if the scaling is not in use.
        const QString scale = qEnvironmentVariable("TESSALY_TEST_SCALE");
        if (!scale.isEmpty()) {
            EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), scale.toDouble());
        }
        if (!menu_font.isEmpty()) {
            EXPECT_EQ(QFontInfo(bar->font()).family(), menu_font);
        }
        ASSERT_EQ(bar->actions().size(), 2);
        const int extra = bar->height() - 24;
        EXPECT_GE(extra, 0) << "the bar is never lower than the design's";
        for (QAction* item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            const std::string text = item->text().toStdString();
            EXPECT_FALSE(place.isEmpty()) << text;
            EXPECT_TRUE(bar->rect().contains(place)) << text;
            EXPECT_EQ(place.height(), bar->actionGeometry(bar->actions()[0]).height()) << text;
            if (extra == 0) {
                EXPECT_EQ(place.height(), 20) << text;
            }
            EXPECT_LE(bar->fontMetrics().horizontalAdvance(item->text()), place.width()) << text;
            EXPECT_LE(bar->fontMetrics().size(Qt::TextShowMnemonic, item->text()).height(),
                      place.height())
                << text;
        }
        EXPECT_EQ(form->size(), QSize(834, 361 + extra));
        for (const Placed& c : kControls) {
            EXPECT_EQ(placeOf(c.name), QRect(c.x, c.y + extra, c.w, c.h)) << c.name;
        }
        auto* area = control<QScrollArea>("clientArea");
        EXPECT_EQ(placeOf("clientArea").top(), bar->height());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    }
};

// The languages the panel ships, as the build lists them.
std::vector<std::string> shippedLanguages() {
    // The build gives the codes as one string with spaces between them; empty parts are dropped,
    // so extra spaces do no harm.
    std::vector<std::string> languages;
    for (const QString& language :
         QStringLiteral(TESSALY_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

// The window with one shipped language installed before it is built.
class WindowLayoutInLanguage : public WindowLayout,
                               public ::testing::WithParamInterface<std::string> {
protected:
    // The font is looked for first: a skip leaves SetUp before anything is built, and TearDown
    // then resets two empty pointers.
    void SetUp() override {
        if (GetParam() == "ja") NEED_JAPANESE_FONT();
        translations = std::make_unique<Project4::Translations>(
            QStringList{QString::fromStdString(GetParam())},
            QStringList{QStringLiteral(TESSALY_TRANSLATIONS_DIR)});
        // Stops here if another language, or English, was taken instead; the checks would
        // otherwise run on the wrong texts.
        ASSERT_EQ(translations->language().toStdString(), GetParam());
        translations->install();
        WindowLayout::SetUp();
    }
    // The window goes before its translations. Left to the destructors the order would be the
    // reverse, since this class's own members are destroyed before the form in the base class.
    void TearDown() override {
        form.reset();
        translations.reset();
    }

    std::unique_ptr<Project4::Translations> translations;
};

// At the default font the scale is 1, so places are compared to the pixel, without the half-pixel
// allowance of expectScaled().
TEST_F(WindowLayout, EveryControlStandsWhereTheDesignPutsIt) {
    build();
    EXPECT_EQ(form->objectName(), "MyForm1");
    EXPECT_EQ(form->windowTitle(), "Orbeck - Tessaly");
    EXPECT_EQ(form->size(), QSize(834, 361)) << "the client area";
    EXPECT_EQ(placeOf(kMenuBar.name), QRect(0, 0, 834, 24));
    for (const Placed& c : kControls) {
        EXPECT_EQ(placeOf(c.name), QRect(c.x, c.y, c.w, c.h)) << c.name;
        if (c.text) {
            EXPECT_EQ(textOf(control(c.name)), QString::fromLatin1(c.text)) << c.name;
        }
    }
    expectTidy();
}

// findChild looks for the name and the class together, so control<W>() fails for a control that
// exists but is of another kind.
TEST_F(WindowLayout, ControlsAreOfTheirKindWithTheirSettings) {
    build();
    for (const char* name :
         {"btnOpenComPort", "btnCloseComPort", "btnRigModeCw", "btnRigModeUsb", "btnRigModeLsb",
          "btnRigModeFm", "btnRigModeDig", "btnRigSetFreq", "btnRigLock", "btnRigUnlock",
          "btnRigVfoAB", "btnRigSplitOn", "btnRigSplitOff"}) {
        EXPECT_NE(control<QPushButton>(name), nullptr) << name;
    }
    for (const char* name :
         {"lblComStatus", "lblRigName", "label1", "label2", "label5", "label3", "label6"}) {
        EXPECT_NE(control<QLabel>(name), nullptr) << name;
    }

    auto* bar = control<QProgressBar>("progressBar1");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());

    for (const char* name : {"comboBox1", "comboBoxBaudRate"}) {
        EXPECT_TRUE(control<QComboBox>(name)->isEditable()) << name;
    }
    auto* rates = control<QComboBox>("comboBoxBaudRate");
    QStringList entries;
    // The entries are compared in order as well; 4800, the first, is also the one the box shows at
    // the start.
    for (int i = 0; i < rates->count(); ++i) entries << rates->itemText(i);
    EXPECT_EQ(entries, QStringList({"4800", "9600", "19200", "38400", "115200"}));

    EXPECT_FALSE(control<QPlainTextEdit>("textBox1")->isReadOnly());
    EXPECT_TRUE(control<QRadioButton>("radioBtnRigkHz")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("radioBtnRigHz")->isChecked());

    auto* timer = control<QTimer>("timer1");
    EXPECT_EQ(timer->interval(), 1000);
    // Runs the event loop for a moment, so that a start queued while the window was being shown
    // would have happened by now.
    QTest::qWait(50);
    EXPECT_FALSE(timer->isActive()) << "nothing starts the timer";
}

TEST_F(WindowLayout, TextsAreInLiberationSansAtTheirPointSizes) {
    build();
    // QFontInfo tells the font really in use, where font() only tells the one asked for; a
    // substitute for a missing Liberation Sans shows up here.
    const QFontInfo window_font(form->font());
    EXPECT_EQ(window_font.family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(form->font().pointSizeF(), 8.25);
    EXPECT_EQ(Project4::LayoutScale::measure(form->font()), QSize(6, 13))
        << "the default font measures as the layout was drawn for";

    for (const Placed& c : kControls) {
        QWidget* w = control(c.name);
        EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans") << c.name;
        EXPECT_FALSE(w->font().bold() || w->font().italic()) << c.name;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), ownFontPoints(c.name).value_or(8.25)) << c.name;
        // The Central European letters come from the font itself, not a stand-in.
        const QRawFont raw = QRawFont::fromFont(w->font());
        for (const QChar letter : QStringLiteral("ČčĎďĚěŇňŘřŠšŤťŮůŽžĹĺĽľŔŕŐőŰűŁłŃńŚśŹźŻżĄąĘęĆć")) {
            EXPECT_TRUE(raw.supportsCharacter(letter))
                << c.name << " lacks U+" << std::hex << int(letter.unicode());
        }
    }
}

TEST_F(WindowLayout, PanelIsLightSteelBlueAndSetIsKhaki) {
    build();
    const QImage window = form->grab().toImage();
    // Three points outside every control in the table: just below the menu bar at the left, in the
    // empty middle, and near the bottom-right corner.
    for (const QPoint empty : {QPoint(5, 30), QPoint(500, 150), QPoint(830, 357)}) {
        EXPECT_EQ(window.pixelColor(empty), kLightSteelBlue) << empty.x() << "," << empty.y();
    }
    // Inside the frame, away from the caption.
    auto* set = control<QPushButton>("btnRigSetFreq");
    // The style may shade the face a little, so up to 4 a channel is let through. The FM button
    // must differ from khaki by more than 40 in at least one channel, far beyond that allowance.
    EXPECT_LE(channelDistance(pixel(set, QPoint(8, 6)), kKhaki), 4);
    auto* fm = control<QPushButton>("btnRigModeFm");
    EXPECT_GT(channelDistance(pixel(fm, QPoint(8, 6)), kKhaki), 40)
        << "the other buttons keep the usual face";
    EXPECT_NE(pixel(control("menuStrip1"), QPoint(400, 12)), kLightSteelBlue)
        << "the menu bar keeps the desktop's colour";
}

TEST_F(WindowLayout, MenusHoldFileExitAndAboutAsPlainCommands) {
    build();
    auto* bar = control<QMenuBar>("menuStrip1");
    auto* file = control<QMenu>("fileToolStripMenuItem");
    auto* exit = control<QAction>("exitToolStripMenuItem");
    auto* about = control<QAction>("aboutToolStripMenuItem");
    auto* channels = control<QAction>("openChannelsToolStripMenuItem");
    ASSERT_TRUE(bar && file && exit && about && channels);
    EXPECT_FALSE(bar->isNativeMenuBar());
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0], file->menuAction());
    EXPECT_EQ(bar->actions()[1], about);
    EXPECT_EQ(file->actions(), (QList<QAction*>{channels, exit}));
    EXPECT_EQ(channels->text(), "Open channels…");
    EXPECT_EQ(about->menu(), nullptr) << "About has no drop-down";
    for (QAction* item : {file->menuAction(), channels, exit, about}) {
        EXPECT_FALSE(item->text().contains(QLatin1Char('&'))) << "no access key";
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_TRUE(item->icon().isNull());
        EXPECT_FALSE(item->isSeparator());
    }
    // Both items sit inside the bar, "File" first.
    expectMenuBarHoldsItsItems();
    EXPECT_LT(bar->actionGeometry(file->menuAction()).right(), bar->actionGeometry(about).left());
    EXPECT_EQ(file->title(), "File");
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_EQ(about->text(), "About");
}

// The bar in a font of its own, as Windows gives it the system's menu font (Segoe UI 9 pt on
// Windows 10 and 11, taller than the window's, and the same as the application's text font):
// shorter, a little taller, the application's own given again as the bar's, so large that the
// bar must grow, and of CJK height.
TEST_F(WindowLayout, MenuBarInAFontOfItsOwnKeepsFileAndAboutOnTheBar) {
    struct BarFont {
        const char* family;  // nullptr: the application's font, as a font of the bar's own
        double points;
        bool grows;  // whether the bar must grow beyond its 24 rows
    };
    const BarFont fonts[] = {{"Liberation Sans", 6, false},
                             {"DejaVu Sans", 9, false},
                             {nullptr, 0, false},
                             {"DejaVu Sans", 16, true},
                             {"Noto Sans CJK JP", 9, false}};
    const QFont class_font = QApplication::font("QMenuBar");
    for (const BarFont& f : fonts) {
        QFont font = QApplication::font();
        if (f.family) {
            if (!QFontDatabase::hasFamily(QString::fromLatin1(f.family))) {
                if (QString::fromLatin1(f.family).contains(QLatin1String("CJK"))) {
                    NEED_JAPANESE_FONT();
                }
                ADD_FAILURE() << f.family << " is missing";
                continue;
            }
            font = QFont(QString::fromLatin1(f.family));
            font.setPointSizeF(f.points);
        } else {
            // The same font, but made anew as the bar's own (Qt tells them apart as copies or not).
            const QFont application = font;
            font = QFont(application.family());
            font.setPointSizeF(application.pointSizeF());
        }
        const QString family = QFontInfo(font).family();
        SCOPED_TRACE(family.toStdString() + " " + std::to_string(font.pointSizeF()));
        QApplication::setFont(font, "QMenuBar");
        build(MyForm1::defaultWindowFont());
        EXPECT_EQ(control("menuStrip1")->height() > 24, f.grows);
        expectMenuBarHoldsItsItems(family);
        form.reset();
        QApplication::setFont(class_font, "QMenuBar");
    }
}

TEST_F(WindowLayout, TitleBarShowsTheMastIcon) {
    build();
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The icon must hold a picture of just this size, so the pixels counted below are not those of
    // a smaller one.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(128, 128)));
    const QImage image = icon.pixmap(QSize(128, 128)).toImage();
    ASSERT_EQ(image.size(), QSize(128, 128));
    EXPECT_TRUE(image.hasAlphaChannel());
    int black = 0;
    int clear = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only fully transparent pixels and fully opaque pure black ones are counted; smoothed
            // edges fall in neither group. Of the 16384 pixels more than 8192 must be clear and
            // more than 1638 black.
            if (c.alpha() == 0) ++clear;
            if (c.alpha() == 255 && c.red() == 0 && c.green() == 0 && c.blue() == 0) ++black;
        }
    }
    EXPECT_EQ(image.pixelColor(0, 127).alpha(), 0) << "transparent ground";
    EXPECT_GT(clear, 128 * 128 / 2);
    EXPECT_GT(black, 128 * 128 / 10) << "black line drawing";
}

TEST_F(WindowLayout, FocusStartsInThePortBoxAndTabFollowsTheDesign) {
    build();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(focused(), control("comboBox1"));

    QStringList visited;
    for (std::size_t i = 0; i < std::size(kTabOrder); ++i) {
        visited << (focused() ? focused()->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    visited << focused()->objectName();
    QStringList expected;
    for (const char* name : kTabOrder) expected << QString::fromLatin1(name);
    expected << QStringLiteral("comboBox1");
    EXPECT_EQ(visited, expected);

    // With "Hz" selected, Tab enters the pair there instead.
    QTest::mouseClick(control("radioBtnRigHz"), Qt::LeftButton);
    control("btnRigSplitOff")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), control("radioBtnRigHz"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), control("comboBoxRigChannel"));
}

TEST_F(WindowLayout, UnitButtonsAreOnePair) {
    build();
    auto* khz = control<QRadioButton>("radioBtnRigkHz");
    auto* hz = control<QRadioButton>("radioBtnRigHz");
    // Each click must move the choice over, with neither both buttons on nor both off; clicking in
    // both directions shows that it does not depend on kHz being first.
    QTest::mouseClick(hz, Qt::LeftButton);
    EXPECT_TRUE(hz->isChecked());
    EXPECT_FALSE(khz->isChecked());
    QTest::mouseClick(khz, Qt::LeftButton);
    EXPECT_TRUE(khz->isChecked());
    EXPECT_FALSE(hz->isChecked());
}

TEST_F(WindowLayout, FrameStaysWithinItsLimitsAndScrollsBelowTheControlsArea) {
    build();
    EXPECT_EQ(form->minimumSize(), QSize(284, 261));
    // The largest size is also the size the window opens with, so it can only be made smaller.
    EXPECT_EQ(form->maximumSize(), QSize(834, 361));
    auto* area = control<QScrollArea>("clientArea");
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    form->resize(2000, 1000);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(834, 361));

    form->resize(100, 100);
    // Asks that both bars be in the given state, so a single bar left over satisfies neither true
    // nor false.
    const auto bothBars = [area](bool shown) {
        return area->horizontalScrollBar()->isVisible() == shown &&
               area->verticalScrollBar()->isVisible() == shown;
    };
    // The bars come and go as layout events are handled, not within resize(), hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bothBars(true); })) << "the scroll bars come";
    EXPECT_EQ(form->size(), QSize(284, 261));
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(placeOf(kMenuBar.name), QRect(0, 0, 284, 24)) << "the menu bar stays along the top";
    for (const Placed& c : kControls) {
        // A smaller window must not move the controls: before any scrolling they keep their
        // places, even those now out of sight.
        EXPECT_EQ(placeOf(c.name).topLeft(), QPoint(c.x, c.y)) << c.name;
    }

    // Scrolled to the far corner, the last controls come into view below the menu bar.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // The viewport is the scroll area without its scroll bars, so a control hidden behind a bar
    // does not count as in view.
    const QRect view(area->viewport()->mapTo(form.get(), QPoint(0, 0)), area->viewport()->size());
    EXPECT_GE(view.top(), 24);
    EXPECT_TRUE(view.contains(placeOf("progressBar1")));
    // progressBar1 ends at 767 + 20 = 787 and 303 + 20 = 323, and no control in the table reaches
    // further right or down, so its corner is the end of the range in both directions.
    EXPECT_EQ(placeOf("progressBar1").bottomRight(), view.bottomRight())
        << "the scroll range ends where the controls do";
    EXPECT_EQ(placeOf(kMenuBar.name).topLeft(), QPoint(0, 0));

    // A window just wide and tall enough for the controls needs no scroll bars.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    // Exactly the extent of the controls, 787 by 323; were the scrolled area any larger than that,
    // a bar would stay.
    form->resize(787, 323);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bothBars(false); })) << "the scroll bars go";
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

TEST_F(WindowLayout, LongStatusStaysOnOneLineAndShowsInFullOnHover) {
    build();
    auto* port = control<QComboBox>("comboBox1");
    port->setEditText(QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-port0"));
    QTest::mouseClick(control("btnOpenComPort"), Qt::LeftButton);
    auto* box = control<QPlainTextEdit>("textBox1");
    const QString said = box->toPlainText();
    ASSERT_TRUE(said.startsWith("Can't open /dev/serial/by-id/")) << said.toStdString();
    // Makes sure that the message really is wider than the box; a short one would stay on one line
    // anyway and prove nothing.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(said), box->width());
    // The layout's line count tells wrapped rows within the one paragraph, which the text itself
    // would not show.
    EXPECT_EQ(box->document()->firstBlock().layout()->lineCount(), 1)
        << "no half-hidden second line";
    EXPECT_EQ(box->toolTip(), said);
}

// A translation keeps the design's places and sizes, so each of its texts must fit the control
// the English one was drawn for: the same checks as in English, in every shipped language.
// The places (below a menu bar grown for a taller font) are checked with the bar.
TEST_P(WindowLayoutInLanguage, ControlsKeepTheirPlacesAndEveryTextFits) {
    EXPECT_NE(textOf(control("btnOpenComPort")), "Open") << "the translation is in use";
    expectTidy(TextHeight::Ink);
    expectMenuBarHoldsItsItems();
}

// The language code becomes the end of the test's name, where gtest takes only letters, digits and
// underscores; a code with a hyphen would have to be changed here first.
INSTANTIATE_TEST_SUITE_P(Shipped, WindowLayoutInLanguage, ::testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param; });

TEST_F(WindowLayout, LargerWindowFontScalesEverythingInProportion) {
    // Twice the default 8.25 points. The factors come from measured letters, so they need not be
    // exactly 2, but above 1.8 they show that the window really has to grow.
    const QFont big = MyForm1::sansSerif(16.5);
    const Project4::LayoutScale scale(big);
    ASSERT_GT(scale.xFactor(), 1.8);
    ASSERT_GT(scale.yFactor(), 1.8);
    build(big);
    // The factors are taken from the same font as the window's, so the expected places follow what
    // this machine measures instead of a fixed 2.
    const double fx = scale.xFactor();
    const double fy = scale.yFactor();

    expectScaled(kMenuBar, fx, fy);
    for (const Placed& c : kControls) expectScaled(c, fx, fy);
    auto scaled = [&](int w, int h) {
        // Sizes start from 0, so here rounding the width and height is the same as rounding the
        // far edges.
        return QSize(int(std::lround(w * fx)), int(std::lround(h * fy)));
    };
    EXPECT_EQ(form->size(), scaled(834, 361));
    EXPECT_EQ(form->maximumSize(), scaled(834, 361));
    EXPECT_EQ(form->minimumSize(), scaled(284, 261));
    // The controls with their own font keep their point sizes; the rest take the window's.
    for (const Placed& c : kControls) {
        // lblRigName stays at 15 points and txtRigFreq and label6 at 10; the others must show
        // 16.5.
        EXPECT_DOUBLE_EQ(control(c.name)->font().pointSizeF(), ownFontPoints(c.name).value_or(16.5))
            << c.name;
    }
    expectTidy();
}

TEST(LayoutScale, MeasuresTheDefaultFontAsTheDesignAndGrowsWithTheFont) {
    EXPECT_EQ(Project4::LayoutScale::measure(MyForm1::defaultWindowFont()), QSize(6, 13));
    const Project4::LayoutScale unit(MyForm1::defaultWindowFont());
    // Exactly 1, without a tolerance, so that the design's numbers pass through the scale
    // unchanged, as the rectangle below shows.
    EXPECT_EQ(unit.xFactor(), 1.0);
    EXPECT_EQ(unit.yFactor(), 1.0);
    EXPECT_EQ(unit.rect(404, 283, 50, 20), QRect(404, 283, 50, 20));

    QSize previous(0, 0);
    for (const double points : {6.0, 8.25, 10.0, 12.375, 16.5, 24.75}) {
        const QSize cell = Project4::LayoutScale::measure(MyForm1::sansSerif(points));
        const double ratio = points / 8.25;
        // The width may stay the same from one size to the next, since it is a whole number of
        // pixels; the height has to grow each time.
        EXPECT_GE(cell.width(), previous.width()) << points;
        EXPECT_GT(cell.height(), previous.height()) << points;
        // One pixel for rounding and a tenth for the font's own unevenness in growing. At 16.5
        // points the ratio is 2, so the width may be 12 give or take 2.2 and the height 26 give or
        // take 3.6.
        EXPECT_LE(std::abs(cell.width() - 6 * ratio), 1 + 0.1 * 6 * ratio) << points;
        EXPECT_LE(std::abs(cell.height() - 13 * ratio), 1 + 0.1 * 13 * ratio) << points;
        previous = cell;
    }
}

TEST(LayoutScale, ScaledNeighboursStillTouchAndNeverOverlap) {
    // "Lock" sits directly on "Unlock"; the mode buttons stand 6 apart at every scale.
    for (const double points : {9.0, 10.0, 12.0, 14.0, 16.5}) {
        const Project4::LayoutScale scale(MyForm1::sansSerif(points));
        const QRect lock = scale.rect(404, 283, 50, 20);
        const QRect unlock = scale.rect(404, 303, 50, 20);
        // Lock ends at 283 + 20 = 303, where Unlock begins, and must do so at any scale. Rounding
        // heights by themselves would break this: at 1.17 the top 331.11 becomes 331, and 23 rows
        // more end at 354, while 303 scales to 354.51 and so to 355.
        EXPECT_EQ(lock.bottom() + 1, unlock.top()) << points;
        EXPECT_EQ(lock.right(), unlock.right()) << points;
        const QRect cw = scale.rect(116, 203, 80, 30);
        const QRect dig = scale.rect(202, 203, 80, 30);
        // CW ends at 196 and DIG begins at 202. right() + 1 is the first column after CW, and DIG
        // must begin beyond it, so at least one free column remains.
        EXPECT_GT(dig.left(), cw.right() + 1) << points;
        EXPECT_EQ(cw.top(), dig.top()) << points;
    }
}

}  // namespace
