// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Channel lists read from their bytes: gqrx's bookmarks as gqrx writes them, CHIRP's CSV with
// its quoting, byte-order mark and line ends, what each row becomes for the radio or why it
// cannot be recalled, bad files and bad rows with their lines, and the bounds.
#include "channels/channel_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using channels::BadRow;
using channels::Channel;
using channels::FileProblem;
using channels::Problem;
using channels::Refusal;
using PKind = Problem::Kind;
using RKind = Refusal::Kind;

const std::string kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
    "TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// The caller gives the 11 fields from Location to Mode; this adds a TStep of 5.00 and six empty
// fields to fill the header's 18 columns. A row given fewer fields still gets these seven.
std::string chirpRow(const std::string& fields) { return fields + ",5.00,,,,,,\r\n"; }

channels::ChannelList readList(const std::string& bytes) {
    channels::ReadResult read = channels::read_channels(bytes);
    // EXPECT and not ASSERT, since ASSERT cannot return from a function that gives back a value.
    // The test goes on with an empty list, so callers check the size before they index.
    EXPECT_TRUE(read.list) << "line " << read.problem.line;
    return read.list ? *read.list : channels::ChannelList{};
}

// gqrx writes its tag block, a blank line, its column names, then one bookmark a line, each
// field padded (Bookmarks::save in gqrx's src/qtgui/bookmarks.cpp).
const std::string kGqrxFile =
    "# Tag name          ;  color\n"
    "Repeaters           ; #c0c0c0\n"
    "Broadcast           ; #ff0000\n"
    "\n"
    "# Frequency ; Name                     ; Modulation          ;  Bandwidth; Tags\n"
    "   145662500; Bristol RPT              ; Narrow FM           ;      10000; Repeaters\n"
    "     7074000; FT8 40 m                 ; USB                 ;       2800; Untagged\n"
    "    14060000; QRP CW                   ; CW-U                ;        500; Untagged\n"
    "     3560000; CW-L test                ; CW-L                ;        500; Untagged\n"
    "    98000000; Radio 98                 ; WFM (stereo)        ;     160000; Broadcast\n"
    "   433920000; ISM                      ; Raw I/Q             ;     200000; Untagged\n"
    "   127500000; Tower                    ; AM                  ;      10000; "
    "Untagged,Repeaters\n";

TEST(GqrxBookmarks, EveryBookmarkInOrderWithItsModeOrWhyNot) {
    const channels::ChannelList list = readList(kGqrxFile);
    EXPECT_EQ(list.format, channels::Format::Gqrx);
    EXPECT_TRUE(list.bad_rows.empty());
    // ASSERT stops the test here on a wrong count, as the loop below indexes the channels without
    // a check.
    ASSERT_EQ(list.channels.size(), 7u);
    struct Want {
        const char* name;
        std::uint64_t hz;
        int mode;  // -1: cannot be recalled
        RKind why;
        std::size_t line;
    };
    // A bookmark the radio has no mode for keeps its place in the list with a refusal, so
    // positions here match the file. Narrow FM from gqrx is expected as plain FM, 0x08, while NFM
    // from CHIRP becomes 0x88 in the next test.
    const Want want[] = {
        {"Bristol RPT", 145'662'500, 0x08, RKind::None, 6},
        {"FT8 40 m", 7'074'000, 0x01, RKind::None, 7},
        {"QRP CW", 14'060'000, 0x02, RKind::None, 8},
        {"CW-L test", 3'560'000, 0x03, RKind::None, 9},
        {"Radio 98", 98'000'000, -1, RKind::Mode, 10},
        {"ISM", 433'920'000, -1, RKind::Mode, 11},
        {"Tower", 127'500'000, 0x04, RKind::None, 12},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const Channel& c = list.channels[i];
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(c.name, want[i].name);
        EXPECT_EQ(c.frequency_hz, want[i].hz);
        EXPECT_EQ(c.line, want[i].line);
        EXPECT_EQ(c.refusal.kind, want[i].why);
        // For a refused bookmark the settings are left unchecked; nothing here fixes what they
        // hold.
        if (want[i].mode >= 0) {
            EXPECT_EQ(c.settings.mode, want[i].mode);
            // 145'662'500 Hz is 14'566'250 steps of 10 Hz.
            EXPECT_EQ(c.settings.steps_10hz, want[i].hz / 10);
        }
    }
    // A bookmark carries no repeater: FM goes simplex with the tone off.
    EXPECT_EQ(list.channels[0].settings.shift, cat::RepeaterShift::Simplex);
    EXPECT_EQ(list.channels[0].settings.tone_mode, cat::ToneMode::Off);
}

TEST(ChirpCsv, ColumnsByNameInAnyOrderQuotedFieldsBomAndLineEnds) {
    // Columns reordered, one unknown column, LF line ends, a byte-order mark, a name with a
    // comma, quotes and a line break inside its quotes.
    const std::string file =
        "\xEF\xBB\xBF"
        "Mode,Frequency,Extra,Name,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode\n"
        "FM,145.662500,x,\"Bristol, \"\"North\"\"\",-,0.600000,Tone,118.8,88.5,023\n"
        "USB,14.074,,\"two\nlines\",,,,,,\n"
        "NFM,145.6,,Zürich DCS,,,DTCS,88.5,88.5,023\n";
    const channels::ChannelList list = readList(file);
    EXPECT_EQ(list.format, channels::Format::Chirp);
    EXPECT_TRUE(list.bad_rows.empty());
    ASSERT_EQ(list.channels.size(), 3u);
    const Channel& rpt = list.channels[0];
    // Inside a quoted field a doubled quote stands for one, and the comma does not end the field.
    EXPECT_EQ(rpt.name, "Bristol, \"North\"");
    EXPECT_TRUE(rpt.recallable());
    // With Tone the value comes from rToneFreq, 118.8 as 1188; the 88.5 in cToneFreq and the DCS
    // code 023 are not taken, so the code stays 0. The 0.600000 MHz offset is 60'000 steps.
    EXPECT_EQ(rpt.settings, (cat::ChannelSettings{0x08, 14'566'250, cat::RepeaterShift::Minus,
                                                  60'000, cat::ToneMode::Tone, 1188, 0}));
    EXPECT_EQ(list.channels[1].name, "two\nlines");
    EXPECT_EQ(list.channels[1].settings.steps_10hz, 1'407'400u);
    EXPECT_EQ(list.channels[2].line, 5u) << "the quoted line break counts as a line";
    EXPECT_EQ(list.channels[2].name, "Zürich DCS");
    // The text 023 is read as decimal digits, giving 23 and not the octal value 19.
    EXPECT_EQ(list.channels[2].settings.dcs_code, 23);
    EXPECT_EQ(list.channels[2].settings.mode, 0x88);
}

// One CHIRP row and its outcome. With a problem set, the row must be skipped and why is not looked
// at; without one, the row must load, with why as its refusal or None.
struct RowCase {
    const char* name;
    std::string fields;                             // Location to Mode of a CHIRP row
    RKind why;                                      // for a row that reads
    std::optional<Problem> problem = std::nullopt;  // for a row that does not
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ChirpRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChirpRow, IsReadRefusedOrSkippedWithWhy) {
    const RowCase& c = GetParam();
    const channels::ChannelList list = readList(kChirpHeader + chirpRow(c.fields));
    if (c.problem) {
        EXPECT_TRUE(list.channels.empty());
        EXPECT_EQ(list.bad_rows, (std::vector<BadRow>{{2, *c.problem}}));
    } else {
        ASSERT_EQ(list.channels.size(), 1u);
        // The refusal's value is printed on failure, as the kind alone does not say which text was
        // turned down.
        EXPECT_EQ(list.channels[0].refusal.kind, c.why) << list.channels[0].refusal.value;
        EXPECT_TRUE(list.bad_rows.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChirpRow,
    ::testing::Values(
        RowCase{"Tone", "0,R,145.6625,-,0.6,Tone,118.8,88.5,023,NN,FM", RKind::None},
        // The columns a row's tone mode does not use are not read.
        RowCase{"UnusedColumnsAreNotRead", "0,R,145.5,,junk,,junk,junk,junk,NN,FM", RKind::None},
        RowCase{"DuplexOffListensOnly", "0,R,162.55,off,0,,88.5,88.5,023,NN,FM", RKind::None},
        RowCase{"WideFm", "0,R,98.0,,0,,88.5,88.5,023,NN,WFM", RKind::Mode},
        RowCase{"DStar", "0,R,145.375,,0,,88.5,88.5,023,NN,DV", RKind::Mode},
        RowCase{"ToneNotOnTheRadio", "0,R,145.5,,0,Tone,69.4,88.5,023,NN,FM", RKind::CtcssTone},
        RowCase{"DcsCodeNotOnTheRadio", "0,R,145.5,,0,DTCS,88.5,88.5,017,NN,FM", RKind::DcsCode},
        RowCase{"ReversedDcs", "0,R,145.5,,0,DTCS,88.5,88.5,023,RN,FM", RKind::ReversedTone},
        RowCase{"Cross", "0,R,145.5,-,0.6,Cross,88.5,100.0,023,NN,FM", RKind::CrossTone},
        RowCase{"OddSplit", "0,R,145.5,split,144.5,,88.5,88.5,023,NN,FM", RKind::OddSplit},
        RowCase{"BetweenBands", "0,R,60.0,,0,,88.5,88.5,023,NN,USB", RKind::OutsideBands},
        RowCase{"AboveBands", "0,R,1296.0,,0,,88.5,88.5,023,NN,FM", RKind::OutsideBands},
        RowCase{"BroadcastBand", "0,R,100.0,,0,,88.5,88.5,023,NN,FM", RKind::BroadcastBand},
        RowCase{"NotIn10HzSteps", "0,R,14.074005,,0,,88.5,88.5,023,NN,USB", RKind::Not10HzSteps},
        RowCase{"OffsetNotIn10HzSteps", "0,R,145.6,+,0.600005,,88.5,88.5,023,NN,FM", RKind::Offset},
        RowCase{"NotAFrequency", "0,R,14.07a,,0,,88.5,88.5,023,NN,USB", RKind::None,
                Problem{PKind::NotAFrequency, "14.07a"}},
        RowCase{"SubHertz", "0,R,14.0740001,,0,,88.5,88.5,023,NN,USB", RKind::None,
                Problem{PKind::NotAFrequency, "14.0740001"}},
        RowCase{"EmptyFrequency", "0,R,,,0,,88.5,88.5,023,NN,USB", RKind::None,
                Problem{PKind::NotAFrequency, ""}},
        RowCase{"NotAnOffset", "0,R,145.6,-,six,,88.5,88.5,023,NN,FM", RKind::None,
                Problem{PKind::NotAnOffset, "six"}},
        RowCase{"NotATone", "0,R,145.6,,0,TSQL,88.5,high,023,NN,FM", RKind::None,
                Problem{PKind::NotATone, "high"}},
        RowCase{"NotADcsCode", "0,R,145.6,,0,DTCS,88.5,88.5,0x23,NN,FM", RKind::None,
                Problem{PKind::NotADcsCode, "0x23"}},
        RowCase{"UnknownDuplex", "0,R,145.6,minus,0.6,,88.5,88.5,023,NN,FM", RKind::None,
                Problem{PKind::UnknownDuplex, "minus"}},
        RowCase{"UnknownTone", "0,R,145.6,,0,CTCSS,88.5,88.5,023,NN,FM", RKind::None,
                Problem{PKind::UnknownTone, "CTCSS"}},
        RowCase{"TooFewFields", "0,R,145.6", RKind::None, Problem{PKind::MissingFields, "10"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole files: what is said of each, and which rows still load.
struct FileCase {
    const char* name;
    std::string bytes;
    std::optional<FileProblem> problem;  // a file that is no list
    // Counts the rows that load; this and bad_rows are compared only when problem is empty.
    std::size_t channels = 0;
    // The complete list in file order, so an unexpected extra report fails as well.
    std::vector<BadRow> bad_rows = {};
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class BadFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(BadFile, SaysWhichLineAndWhyAndKeepsTheGoodRows) {
    const FileCase& c = GetParam();
    // Not readList(), which would record a failure for the files that are meant to give no list.
    const channels::ReadResult read = channels::read_channels(c.bytes);
    if (c.problem) {
        EXPECT_FALSE(read.list);
        EXPECT_EQ(read.problem, *c.problem);
        return;
    }
    // Stops before the optional is dereferenced below.
    ASSERT_TRUE(read.list);
    EXPECT_EQ(read.list->channels.size(), c.channels);
    EXPECT_EQ(read.list->bad_rows, c.bad_rows);
}

// A simplex FM row that loads cleanly and takes one line, so cases can place it around bad rows
// and count lines.
const std::string kGood = chirpRow("0,R,145.5,,0,,88.5,88.5,023,NN,FM");

INSTANTIATE_TEST_SUITE_P(
    Table, BadFile,
    ::testing::Values(
        FileCase{"Empty", "", FileProblem{FileProblem::Kind::NeitherFormat, 1}},
        FileCase{"PlainText", "Dear OM,\nhere are my channels\n",
                 FileProblem{FileProblem::Kind::NeitherFormat, 1}},
        FileCase{"Binary", std::string("PK\x03\x04\0\0junk", 10),
                 FileProblem{FileProblem::Kind::NotText, 1}},
        FileCase{"ChirpHeaderWithoutFrequency", "Location,Name,Mode\n0,R,FM\n",
                 FileProblem{FileProblem::Kind::NoFrequency, 1}},
        FileCase{"FirstLineTooLong", std::string(10'000'000, 'A') + "\n",
                 FileProblem{FileProblem::Kind::NeitherFormat, 1}},
        FileCase{"InvalidUtf8Header", "Loc\xC3\x28tion,Name,Frequency\n",
                 FileProblem{FileProblem::Kind::NeitherFormat, 1}},
        FileCase{"BadRowsBetweenGoodOnes",
                 kChirpHeader + kGood + chirpRow("1,R,14.07a,,0,,88.5,88.5,023,NN,USB") + "\r\n" +
                     kGood + chirpRow("3,R,145.6,,0,CTCSS,88.5,88.5,023,NN,FM") + kGood,
                 std::nullopt,
                 3,
                 {{3, {PKind::NotAFrequency, "14.07a"}}, {6, {PKind::UnknownTone, "CTCSS"}}}},
        FileCase{"ALineOfTenMegabytesIsOneBadRow",
                 kChirpHeader + kGood + std::string(10'000'000, 'x') + "\r\n" + kGood,
                 std::nullopt,
                 2,
                 {{3, {PKind::LineTooLong, "4096"}}}},
        FileCase{"InvalidUtf8Row",
                 kChirpHeader + chirpRow("0,\xFF\xFE,145.5,,0,,88.5,88.5,023,NN,FM") + kGood,
                 std::nullopt,
                 1,
                 {{2, {PKind::NotUtf8}}}},
        FileCase{"OverlongUtf8Row",
                 kChirpHeader + chirpRow("0,\xC0\xAF,145.5,,0,,88.5,88.5,023,NN,FM") + kGood,
                 std::nullopt,
                 1,
                 {{2, {PKind::NotUtf8}}}},
        FileCase{"UnclosedQuoteRunsToTheEnd",
                 kChirpHeader + kGood + "1,\"R,145.5,,0,,88.5,88.5,023,NN,FM\r\n" + kGood,
                 std::nullopt,
                 1,
                 {{3, {PKind::UnclosedQuote}}}},
        FileCase{"GqrxRowWithTooFewFields",
                 "# Tag name ; color\n\n# Frequency ; Name ; Modulation ; Bandwidth; Tags\n"
                 "145500000; S20; Narrow FM\n145500000; S20; Narrow FM; 10000; Untagged\n",
                 std::nullopt,
                 1,
                 {{4, {PKind::MissingFields, "3"}}}},
        // Found by the fuzzer: reading on past the end started the file over.
        FileCase{
            "GqrxTagBlockWithoutABlankLineHoldsNoBookmarks",
            "# Tag name ; color\nRepeaters ; #c0c0c0\n145500000; S20; Narrow FM; 10000; Untagged\n",
            std::nullopt, 0},
        FileCase{"GqrxFrequencyNotANumber",
                 "# Tag name ; color\n\n145.5 MHz; S20; Narrow FM; 10000; Untagged\n",
                 std::nullopt,
                 0,
                 {{3, {PKind::NotAFrequency, "145.5 MHz"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows are identical, so the count also shows that duplicates are kept and not merged.
TEST(Bounds, AMillionRowsStopAtTheLimitQuickly) {
    std::string file = kChirpHeader;
    const std::size_t rows = 1'000'000;
    // Reserved in one go, so a million appends do not keep moving the growing string.
    file.reserve(file.size() + rows * kGood.size());
    for (std::size_t i = 0; i < rows; ++i) file += kGood;
    const channels::ReadResult read = channels::read_channels(file);
    ASSERT_TRUE(read.list);
    // The rows up to the limit are still returned; the flag is how a caller learns that the file
    // held more.
    EXPECT_TRUE(read.list->row_limit_reached);
    EXPECT_EQ(read.list->channels.size(), channels::kMaxRows);
    // Exactly the limit is no overflow.
    const channels::ReadResult small = channels::read_channels(kChirpHeader + kGood + kGood, 2);
    ASSERT_TRUE(small.list);
    // Two rows under a limit of 2: the flag must wait for a further row and not go up when the
    // count reaches the limit.
    EXPECT_FALSE(small.list->row_limit_reached);
    EXPECT_EQ(small.list->channels.size(), 2u);
}

}  // namespace
