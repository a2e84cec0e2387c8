// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A channel's pick without a window, on a real pseudo-terminal with the time passed in: its
// frames in the radio's order and paced, a newer pick in place of an older one's waiting
// frames, a press that ends a pick, a closed port; a list read from its file with what the
// status box says of it, and a channel's entry in the box.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "paced_panel.h"
#include "panel/channel_texts.h"

namespace {

using cat::ChannelSettings;
using cat::FrequencyUnit;
using cat::RepeaterShift;
using cat::ToneMode;
using paced::Bytes;

// Drives a panel through scripted actions at fixed milliseconds and compares what reaches the
// line, when it starts, and the closing status text. The table-driven part builds actions as
// closures over a PacedPanel, moves its clock from event to event, then lets it run long past the
// last expected frame. The later tests use the same panel without a table, then feed written files
// to the list reader, and last check the label built from a channel's fields. Settings here count
// frequency and offset in tens of hertz, while the channels in the label test count whole hertz.
const ChannelSettings kRepeater{0x08, 14'566'250, RepeaterShift::Minus, 60'000, ToneMode::Tone,
                                1188, 0};
const ChannelSettings kUsb{0x01, 1'407'400};

// Each frame is four data bytes followed by the command byte, so mode and frequency frames differ
// in the last byte, 0x07 against 0x01.
const Bytes kFm{0x08, 0x00, 0x00, 0x00, 0x07};
// Two decimal digits to a byte, highest first: 14 56 62 50 reads 14'566'250 tens of hertz, which
// is 145.6625 MHz.
const Bytes kRepeaterFrequency{0x14, 0x56, 0x62, 0x50, 0x01};
const Bytes kMinus{0x09, 0x00, 0x00, 0x00, 0x09};
// Packed like a frequency: 00 06 00 00 is 60'000 tens of hertz, or 600 kHz.
const Bytes kOffset600{0x00, 0x06, 0x00, 0x00, 0xF9};
const Bytes kToneOn{0x4A, 0x00, 0x00, 0x00, 0x0A};
// The tone in tenths of a hertz, 1188 for 118.8 Hz, fills both halves of the data.
const Bytes kTone1188{0x11, 0x88, 0x11, 0x88, 0x0B};
const Bytes kUsbMode{0x01, 0x00, 0x00, 0x00, 0x07};
const Bytes kUsbFrequency{0x01, 0x40, 0x74, 0x00, 0x01};
const Bytes kVfo{0x00, 0x00, 0x00, 0x00, 0x81};

using Act = std::function<void(paced::PacedPanel&)>;
// The channel is copied into the closure but the name is kept as a pointer, so it must outlive the
// case; the table passes string literals.
Act pick(const ChannelSettings& channel, const char* name) {
    return [channel, name](paced::PacedPanel& p) {
        p.panel->pickChannel(channel, QString::fromUtf8(name), FrequencyUnit::kHz);
    };
}
const Act kVfoPress = [](paced::PacedPanel& p) { p.panel->send(cat::Command::ToggleVfo); };
// 7050 kHz is 705'000 tens of hertz, hence the 00 70 50 00 in the frame expected of it.
const Act kSet = [](paced::PacedPanel& p) {
    p.panel->setFrequency(QStringLiteral("7050"), FrequencyUnit::kHz);
};
const Act kClose = [](paced::PacedPanel& p) { p.panel->close(); };

struct PickCase {
    const char* name;
    // Times count from the start of the run, not from the event before, and must rise down the
    // list because the events are played in the order given.
    std::vector<std::pair<int, Act>> events;  // at ms, what
    std::vector<std::pair<int, Bytes>> frames;
    // A case that leaves out the last two members expects an open port and a status that no
    // failure or stopped pick has replaced.
    const char* status = "Port is openned";
    bool open = true;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in failures;
// without it the struct would appear as raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class Pick : public ::testing::TestWithParam<PickCase> {};

TEST_P(Pick, FramesTheirStartsAndTheStatus) {
    const PickCase& c = GetParam();
    paced::PacedPanel p;
    if (c.open) p.open();
    for (const auto& [at_ms, act] : c.events) {
        p.runTo(at_ms);
        act(p);
    }
    // The last frame expected in the table starts at 600 ms, so a stale frame sent late would
    // still be caught by the comparison of the whole list.
    p.runTo(5000);
    EXPECT_EQ(p.frames(), c.frames);
    EXPECT_EQ(p.box.toStdString(), c.status);
    EXPECT_FALSE(p.panel->pickWaiting());
}

// At 150 ms mode (0) and frequency (100) are out, and the shift is held back until 300, so four of
// the six steps are named as not sent.
const char* const kStopped =
    "Bristol RPT: stopped by a newer command; sent: mode, frequency; not sent: repeater shift, "
    "offset, tone mode, CTCSS tone";

// An action during a gap does not shorten it: a pick at 150 ms follows the frequency sent at 100,
// so its mode frame starts at 300. In the quick succession the pick at 20 is replaced at 40,
// before the line is free at 100, and none of its frames goes out. The case names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Pick,
    ::testing::Values(
        // 100 ms after each frame, 200 after the frequency; the window is never held.
        PickCase{"ARepeaterGoesWholeInTheRadiosOrder",
                 {{0, pick(kRepeater, "Bristol RPT")}},
                 {{0, kFm},
                  {100, kRepeaterFrequency},
                  {300, kMinus},
                  {400, kOffset600},
                  {500, kToneOn},
                  {600, kTone1188}}},
        PickCase{"ASidebandChannelSendsNoRepeaterFrames",
                 {{0, pick(kUsb, "FT8")}},
                 {{0, kUsbMode}, {100, kUsbFrequency}}},
        // The radio ends on the newest pick whole, never half of each.
        PickCase{"ANewerPickTakesTheOlderOnesWaitingFrames",
                 {{0, pick(kRepeater, "Bristol RPT")}, {150, pick(kUsb, "FT8")}},
                 {{0, kFm}, {100, kRepeaterFrequency}, {300, kUsbMode}, {400, kUsbFrequency}}},
        PickCase{
            "PicksInQuickSuccessionEndOnTheLast",
            {{0, pick(kUsb, "FT8")}, {20, pick(kRepeater, "Bristol RPT")}, {40, pick(kUsb, "FT8")}},
            {{0, kUsbMode}, {100, kUsbMode}, {200, kUsbFrequency}}},
        // A press is newer than the pick: it waits for no stale frame of it.
        PickCase{"APressEndsThePickAndSaysWhatWasNotSent",
                 {{0, pick(kRepeater, "Bristol RPT")}, {150, kVfoPress}},
                 {{0, kFm}, {100, kRepeaterFrequency}, {300, kVfo}},
                 kStopped},
        PickCase{"SetEndsThePickToo",
                 {{0, pick(kRepeater, "Bristol RPT")}, {150, kSet}},
                 {{0, kFm}, {100, kRepeaterFrequency}, {300, {0x00, 0x70, 0x50, 0x00, 0x01}}},
                 kStopped},
        PickCase{"CloseDropsThePick",
                 {{0, pick(kRepeater, "Bristol RPT")}, {150, kClose}},
                 {{0, kFm}, {100, kRepeaterFrequency}},
                 "Port closed"},
        PickCase{"WithThePortClosedNothingGoesAndTheBoxSaysSo",
                 {{0, pick(kRepeater, "Bristol RPT")}},
                 {},
                 "Port Not Opened: only the frequency box was set (Bristol RPT)",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's suite is registered as Table/Pick, so this plain test can share the name Pick
// without mixing fixtures.
TEST(Pick, ALineThatFailsStopsThePickAndSaysWhatWasAndWasNotSent) {
    paced::PacedPanel p;
    p.open();
    p.panel->pickChannel(kRepeater, QStringLiteral("Bristol RPT"), FrequencyUnit::kHz);
    p.runTo(150);
    EXPECT_EQ(p.frames(),
              (std::vector<std::pair<int, Bytes>>{{0, kFm}, {100, kRepeaterFrequency}}));
    // The next frame is due at 300 ms, so the failure meets the repeater shift and not a frame
    // already sent.
    p.pty.closeMaster();  // the adapter is pulled
    p.runTo(5000);
    const std::string said = p.box.toStdString();
    // Only the start and the end of the report are compared, since the words in the brackets are
    // left open; rfind from position 0 matches at the very start or not at all.
    EXPECT_EQ(said.rfind("Bristol RPT: Write failed (", 0), 0u) << said;
    EXPECT_NE(said.find("; sent: mode, frequency; not sent: repeater shift, offset, tone mode, "
                        "CTCSS tone"),
              std::string::npos)
        << said;
    EXPECT_FALSE(p.panel->pickWaiting());
}

TEST(Pick, TheFrequencyBoxShowsTheChannelAsSetTakesIt) {
    // The port is never opened here: pickChannel returns what the box should show all the same.
    paced::PacedPanel p;
    struct Case {
        ChannelSettings channel;
        FrequencyUnit unit;
        const char* text;
        FrequencyUnit shown_in;
    };
    const Case cases[] = {
        {kUsb, FrequencyUnit::kHz, "14074", FrequencyUnit::kHz},
        {kUsb, FrequencyUnit::Hz, "14074000", FrequencyUnit::Hz},
        // 145662.5 kHz: kHz cannot hold it, so Hz it is.
        {kRepeater, FrequencyUnit::kHz, "145662500", FrequencyUnit::Hz},
    };
    for (const Case& c : cases) {
        const auto shown = p.panel->pickChannel(c.channel, QStringLiteral("x"), c.unit);
        EXPECT_EQ(shown.frequency_text.toStdString(), c.text);
        EXPECT_EQ(shown.unit, c.shown_in) << c.text;
    }
}

// --- A list read from its file ------------------------------------------------------------------

class ChannelFile : public ::testing::Test {
protected:
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile closes as it goes out of scope, which flushes the bytes before the caller
        // reads the path.
        return path;
    }
    QTemporaryDir dir;
};

const QByteArray kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\r\n";

TEST_F(ChannelFile, SaysTheFirstBadLineAndWhyAndHowManyLoaded) {
    const panel::ChannelLoad load = panel::loadChannelFile(
        write("channels.csv", kHeader + "0,A,145.5,,0,,88.5,88.5,023,NN,FM\r\n" +
                                  "1,B,14.07a,,0,,88.5,88.5,023,NN,USB\r\n" +
                                  "2,C,145.6,,0,CTCSS,88.5,88.5,023,NN,FM\r\n"));
    // Bad rows do not cost the good ones: a list must still come back before its summary is worth
    // comparing.
    ASSERT_TRUE(load.list);
    EXPECT_EQ(
        load.summary.toStdString(),
        "channels.csv line 3: '14.07a' is not a frequency; channels read: 1; rows skipped: 2");
    EXPECT_EQ(load.skipped,
              (QStringList{"channels.csv line 3: '14.07a' is not a frequency",
                           "channels.csv line 4: 'CTCSS' is not a tone mode (Tone, TSQL, DTCS, "
                           "Cross or empty)"}));
}

TEST_F(ChannelFile, GoodFilesAndFilesThatAreNoListAreToldPlainly) {
    QByteArray million = kHeader;
    // At 21 bytes a row this makes about 21 MB, under the 32 MiB limit, so it is the row limit
    // that stops the reading.
    for (int i = 0; i < 1'000'000; ++i) million += "0,A,145.5,,,,,,,,FM\r\n";
    QFile big(write("huge.csv", {}));
    ASSERT_TRUE(big.resize(100 * 1024 * 1024));  // 100 MB, sparse
    const struct {
        QString path;
        const char* said;
    } cases[] = {
        {write("good.csv", kHeader + "0,A,145.5,,0,,88.5,88.5,023,NN,FM\r\n"),
         "good.csv: channels read: 1"},
        {write("many.csv", million),
         "many.csv: channels read: 100000; only the first 100000 rows were read"},
        {dir.filePath(QStringLiteral("missing.csv")),
         "Can't read missing.csv: No such file or directory"},
        {big.fileName(), "huge.csv is larger than 32 MiB, the most a list may be"},
        {write("photo.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)),
         "photo.csv line 3: not a text file"},
        {write("notes.csv", "Dear OM\n"),
         "notes.csv line 1: neither a CHIRP CSV header nor a gqrx bookmarks file"},
    };
    for (const auto& c : cases) {
        const panel::ChannelLoad load = panel::loadChannelFile(c.path);
        EXPECT_EQ(load.summary.toStdString(), c.said);
    }
}

TEST(ChannelLabel, NamesFrequencyModeAndTheRepeatersPart) {
    const auto channel = [](const char* name, std::uint64_t hz, const char* mode) {
        channels::Channel c;
        c.name = name;
        c.frequency_hz = hz;
        c.mode = mode;
        return c;
    };
    channels::Channel rpt = channel("Bristol RPT", 145'662'500, "FM");
    rpt.settings.mode = 0x08;
    rpt.shift = RepeaterShift::Minus;
    rpt.offset_hz = 600'000;
    rpt.tone_mode = ToneMode::Tone;
    rpt.ctcss_tenths_hz = 1188;
    // A copy, so the FM mode byte 0x08 set above carries over and only the differing fields are
    // replaced.
    channels::Channel tsql = rpt;
    tsql.name = "GB3TSQL";
    tsql.frequency_hz = 433'200'000;
    tsql.shift = RepeaterShift::Plus;
    tsql.offset_hz = 1'600'000;
    tsql.tone_mode = ToneMode::ToneSquelch;
    tsql.ctcss_tenths_hz = 670;
    // With no name the label starts at the frequency, without a leading separator.
    channels::Channel dcs = channel("", 145'600'000, "NFM");
    dcs.settings.mode = 0x88;
    dcs.tone_mode = ToneMode::Dcs;
    // Decimal 23, shown padded as 023; written 023 in C++ it would be octal, which is 19.
    dcs.dcs_code = 23;
    channels::Channel usb = channel("FT8", 7'074'000, "USB");
    usb.settings.mode = 0x01;
    usb.shift = RepeaterShift::Plus;  // not FM: not shown
    channels::Channel wfm = channel("Radio", 98'000'000, "WFM");
    // The label still shows the file's own word for a refused mode; the reason comes separately
    // from refusalText.
    wfm.refusal = {channels::Refusal::Kind::Mode, "WFM"};
    // Frequencies keep at least three decimals (433.200) and more where needed (145.6625); an
    // offset of 600'000 Hz is shown in kHz, one of 1'600'000 in MHz.
    EXPECT_EQ(panel::channelLabel(rpt).toStdString(),
              "Bristol RPT · 145.6625 MHz FM · −600 kHz · 118.8 Hz");
    EXPECT_EQ(panel::channelLabel(tsql).toStdString(),
              "GB3TSQL · 433.200 MHz FM · +1.6 MHz · TSQL 67.0 Hz");
    EXPECT_EQ(panel::channelLabel(dcs).toStdString(), "145.600 MHz FM-N · DCS 023");
    EXPECT_EQ(panel::channelLabel(usb).toStdString(), "FT8 · 7.074 MHz USB");
    EXPECT_EQ(panel::channelLabel(wfm).toStdString(), "Radio · 98.000 MHz WFM");
    EXPECT_EQ(panel::refusalText(wfm.refusal).toStdString(),
              "The radio cannot be set to the mode 'WFM' over CAT");
}

}  // namespace
