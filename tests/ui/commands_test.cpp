// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's buttons, pressed for real, and the bytes that reach the other end of the line.
#include <vector>

#include "window_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::WindowTest;

// Compared letter for letter with what the window writes, so this spelling and the window's must
// change together.
const QString kOpened = QStringLiteral("Port is openned");

// A button's object name and the five bytes one press of it must put on the line.
struct ButtonFrame {
    const char* button;
    Bytes frame;
};

// The last byte tells the commands apart. The five modes share 0x07 and differ in the first byte,
// as 0x02 for CW and 0x08 for FM; the other buttons send four zero bytes before theirs.
const ButtonFrame kFixedButtons[] = {
    {"btnRigModeCw", {0x02, 0x00, 0x00, 0x00, 0x07}},
    {"btnRigModeUsb", {0x01, 0x00, 0x00, 0x00, 0x07}},
    {"btnRigModeLsb", {0x00, 0x00, 0x00, 0x00, 0x07}},
    {"btnRigModeFm", {0x08, 0x00, 0x00, 0x00, 0x07}},
    {"btnRigModeDig", {0x0A, 0x00, 0x00, 0x00, 0x07}},
    {"btnRigLock", {0x00, 0x00, 0x00, 0x00, 0x00}},
    {"btnRigUnlock", {0x00, 0x00, 0x00, 0x00, 0x80}},
    {"btnRigVfoAB", {0x00, 0x00, 0x00, 0x00, 0x81}},
    {"btnRigSplitOn", {0x00, 0x00, 0x00, 0x00, 0x02}},
    {"btnRigSplitOff", {0x00, 0x00, 0x00, 0x00, 0x82}},
};

using CommandButtons = WindowTest;

// The port stays open through the whole run, so the presses share one stream of bytes and one
// status text, which must still be the one Open left there.
TEST_F(CommandButtons, EachButtonWritesItsFrameAndLeavesTheStatus) {
    openPty();
    ASSERT_EQ(status(), kOpened);
    for (const auto& [button, frame] : kFixedButtons) {
        press(button);
        EXPECT_EQ(pty->read(5), frame) << button;
    }
    press("btnRigSetFreq");  // the default 145725 kHz
    // Two decimal digits to a byte, in steps of 10 Hz: 145725 kHz is 14572500 steps, hence 14 57
    // 25 00, and then the command byte 0x01.
    EXPECT_EQ(pty->read(5), (Bytes{0x14, 0x57, 0x25, 0x00, 0x01}));
    EXPECT_TRUE(pty->drain().empty()) << "nothing beyond the frames";
    EXPECT_EQ(status(), kOpened);
}

// A repeat of the last command must not be held back: two presses give two whole frames, ten
// bytes.
TEST_F(CommandButtons, EveryPressSendsAgain) {
    openPty();
    press("btnRigVfoAB");
    press("btnRigVfoAB");
    EXPECT_EQ(pty->read(10), (Bytes{0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0x81}));
}

TEST_F(CommandButtons, ClosedPortSaysSoAndWritesNothing) {
    openPty();
    press("btnCloseComPort");
    for (const auto& [button, frame] : kFixedButtons) {
        // Overwritten before each press, so that the message checked below comes from this press
        // and not from the one before.
        control<QPlainTextEdit>("textBox1")->setPlainText("typed by the operator");
        press(button);
        EXPECT_EQ(status(), "Port Not Opened") << button;
    }
    press("btnRigSetFreq");
    EXPECT_EQ(status(), "Port Not Opened");
    // A text that does not convert is reported before the port is looked at.
    typeFrequency("145.725");
    press("btnRigSetFreq");
    EXPECT_EQ(status(), "Frequency must be a whole number");
    // One look at the end covers every press above: the pseudo-terminal is still there after the
    // port is closed, and would hold whatever had been written.
    EXPECT_TRUE(pty->drain().empty());
}

// One entry as the operator makes it, text and unit, with the frame and the status text that must
// follow from pressing Set.
struct FrequencyCase {
    const char* text;
    bool hz;
    Bytes frame;         // empty: nothing may be written
    const char* status;  // the status text afterwards
};

// The limit depends on the unit chosen, and so does the message: six digits of kHz or nine of Hz,
// which both fill the frame's eight digits of 10 Hz.
const char* const kKhzRange = "Frequency out of range: 0 to 999999 kHz";
const char* const kHzRange = "Frequency out of range: 0 to 999999999 Hz";
const char* const kNotNumber = "Frequency must be a whole number";

// WindowTest is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FrequencyEntry : public WindowTest, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(FrequencyEntry, SendsTheTypedFrequencyOrSaysWhyNot) {
    const FrequencyCase& c = GetParam();
    openPty();
    chooseHz(c.hz);
    typeFrequency(QString::fromLatin1(c.text));
    press("btnRigSetFreq");
    // A refused entry has no frame to read, so the check is that the line stayed empty.
    if (c.frame.empty()) {
        EXPECT_TRUE(pty->drain().empty());
    } else {
        EXPECT_EQ(pty->read(5), c.frame);
    }
    // An accepted entry writes nothing in the box, so its row expects the text that Open left.
    EXPECT_EQ(status(), QString::fromLatin1(c.status));
    // The window keeps working after any of these.
    press("btnRigModeUsb");
    EXPECT_EQ(pty->read(5), (Bytes{0x01, 0x00, 0x00, 0x00, 0x07}));
}

void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << (c.hz ? "Hz" : "kHz");
}

// Hz below a step of 10 are dropped: 145725009 gives the frame of 145725000, and 9 gives all
// zeros. 42949673 kHz would be 4294967300 steps, 4 more than 2^32, so a 32-bit product would wrap
// to 4 and look valid. 2147483648 is beyond an int32, yet must be reported as out of range, not as
// no number.
INSTANTIATE_TEST_SUITE_P(
    Table, FrequencyEntry,
    ::testing::Values(
        FrequencyCase{"145725", false, {0x14, 0x57, 0x25, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"7050", false, {0x00, 0x70, 0x50, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"14250", false, {0x01, 0x42, 0x50, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{" \t145725  ", false, {0x14, 0x57, 0x25, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"+145725", false, {0x14, 0x57, 0x25, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"999999", false, {0x99, 0x99, 0x99, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"145725000", true, {0x14, 0x57, 0x25, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"145725009", true, {0x14, 0x57, 0x25, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"10", true, {0x00, 0x00, 0x00, 0x01, 0x01}, "Port is openned"},
        FrequencyCase{"9", true, {0x00, 0x00, 0x00, 0x00, 0x01}, "Port is openned"},
        FrequencyCase{"999999999", true, {0x99, 0x99, 0x99, 0x99, 0x01}, "Port is openned"},
        FrequencyCase{"1000000", false, {}, kKhzRange},
        FrequencyCase{"42949673", false, {}, kKhzRange}, FrequencyCase{"-1", false, {}, kKhzRange},
        FrequencyCase{"2147483647", false, {}, kKhzRange},
        FrequencyCase{"2147483648", false, {}, kKhzRange},
        FrequencyCase{"1000000000", true, {}, kHzRange}, FrequencyCase{"-15", true, {}, kHzRange},
        FrequencyCase{"", false, {}, kNotNumber}, FrequencyCase{"145.725", true, {}, kNotNumber},
        FrequencyCase{"145,725", false, {}, kNotNumber},
        FrequencyCase{"145725kHz", false, {}, kNotNumber}));

// The text is typed once and only the unit changes between the presses. 7050 Hz is 705 steps of 10
// Hz, so the digits are 00 00 07 05; the same text as kHz is 705000 steps, 00 70 50 00.
TEST_F(CommandButtons, UnitIsReadAtThePress) {
    openPty();
    typeFrequency("7050");
    chooseHz(true);
    press("btnRigSetFreq");
    EXPECT_EQ(pty->read(5), (Bytes{0x00, 0x00, 0x07, 0x05, 0x01}));  // 7050 Hz
    chooseHz(false);
    EXPECT_FALSE(control<QRadioButton>("radioBtnRigHz")->isChecked());
    press("btnRigSetFreq");
    EXPECT_EQ(pty->read(5), (Bytes{0x00, 0x70, 0x50, 0x00, 0x01}));  // 7050 kHz
}

// A failure that a command press reported gives way, at the next press that goes through, to
// what the box held before it; the operator's own words are never replaced.
struct StaleFailureCase {
    // With several in a row, the text to come back is the one before the first failure, not the
    // failure before the last.
    std::vector<const char*> failing;  // frequencies typed and Set, each one refused
    bool operator_types;               // the operator writes in the box after the failures
};

class StaleFailure : public WindowTest, public ::testing::WithParamInterface<StaleFailureCase> {};

TEST_P(StaleFailure, GivesWayToTheTextBeforeItOnceAPressGoesThrough) {
    const StaleFailureCase& c = GetParam();
    openPty();
    ASSERT_EQ(status(), kOpened);
    for (const char* text : c.failing) {
        typeFrequency(QString::fromLatin1(text));
        press("btnRigSetFreq");
        // Fatal, since the rest of the test means nothing unless the failure has replaced the
        // opening text.
        ASSERT_NE(status(), kOpened) << text << " is refused";
    }
    const QString failure = status();
    if (c.operator_types) {
        // Real keystrokes change the reported failure into a text of the operator's, which the
        // window must then leave alone.
        control<QPlainTextEdit>("textBox1")->setFocus();
        QTest::keyClicks(control<QPlainTextEdit>("textBox1"), " (noted)");
    }
    // Read back from the box, so the check does not depend on where in the text the keystrokes
    // landed.
    const QString before_success = status();

    // Zero is within the range, so this press goes through and sends four zero bytes and the
    // command byte.
    typeFrequency("0");
    press("btnRigSetFreq");
    EXPECT_EQ(pty->read(5), (Bytes{0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(status(), c.operator_types ? before_success : kOpened) << failure.toStdString();

    // From then on presses leave the box as they find it.
    control<QPlainTextEdit>("textBox1")->setPlainText("typed by the operator");
    // The failure has been dealt with by now, so a second success must not bring the opening text
    // back over this one.
    press("btnRigModeUsb");
    EXPECT_EQ(pty->read(5), (Bytes{0x01, 0x00, 0x00, 0x00, 0x07}));
    EXPECT_EQ(status(), "typed by the operator");
}

void PrintTo(const StaleFailureCase& c, std::ostream* os) {
    for (const char* text : c.failing) *os << '"' << text << "\" ";
    if (c.operator_types) *os << "then typed over";
}

// The third row strings together three refusals, not a number, out of range and empty, before the
// success. The last one has the operator write in the box, so nothing may be put back.
INSTANTIATE_TEST_SUITE_P(Table, StaleFailure,
                         ::testing::Values(StaleFailureCase{{"7,050"}, false},
                                           StaleFailureCase{{"1000000"}, false},
                                           StaleFailureCase{{"7,050", "1000000", ""}, false},
                                           StaleFailureCase{{"7,050"}, true}));

// An answer of the port's that comes after a command's failure must also end the wait to put the
// older text back; otherwise the next success would replace it with "Port is openned".
TEST_F(CommandButtons, PortTextsAfterAFailureStayAfterLaterPresses) {
    openPty();
    typeFrequency("7,050");
    press("btnRigSetFreq");
    EXPECT_EQ(status(), "Frequency must be a whole number");
    // The second Open's answer replaces the failure and stays, like every text of the port's.
    press("btnOpenComPort");
    // This is the answer to Open while the port is already open. The port goes on working, as the
    // frame read below shows.
    EXPECT_EQ(status(), "Port isn't openned");
    typeFrequency("0");
    press("btnRigSetFreq");
    EXPECT_EQ(pty->read(5), (Bytes{0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(status(), "Port isn't openned");
}

}  // namespace
