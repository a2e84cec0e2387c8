// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "channels/channel_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "cat/chart.h"
#include "cat/commands.h"
#include "csv_records.h"

namespace channels {
namespace {

using Kind = Problem::Kind;
using Why = Refusal::Kind;

// The modes each format names that the radios can be set to, with the mode byte.
struct ModeName {
    // The spelling as the file carries it; modeCode() compares it exactly, so "fm" does not match
    // "FM".
    std::string_view name;
    std::uint8_t code;
};

// CHIRP's mode names (chirp_common.MODES).
constexpr std::array<ModeName, 11> kChirpModes{{
    {"FM", 0x08},
    {"NFM", 0x88},
    {"AM", 0x04},
    {"NAM", 0x84},
    {"USB", 0x01},
    {"LSB", 0x00},
    {"CW", 0x02},
    {"CWR", 0x03},
    {"NCW", 0x82},
    {"DIG", 0x0A},
    {"PKT", 0x0C},
}};

// gqrx's demodulators by the names its bookmarks carry. Its narrow FM is the radios' FM; its CW-U
// is the radios' CW (upper side) and CW-L their CW-R.
constexpr std::array<ModeName, 6> kGqrxModes{{
    {"AM", 0x04},
    {"LSB", 0x00},
    {"USB", 0x01},
    {"CW-U", 0x02},
    {"CW-L", 0x03},
    {"Narrow FM", 0x08},
}};

// Returns none for a name outside the table, which settle() turns into a refused channel, not an
// unreadable row.
template <std::size_t N>
std::optional<std::uint8_t> modeCode(const std::array<ModeName, N>& names, std::string_view name) {
    for (const ModeName& m : names) {
        if (m.name == name) return m.code;
    }
    return std::nullopt;
}

// Runs at compile time: each code in a table must have a row in cat::kModes with `settable` true.
// Adding wide FM (06) to either table, or a byte that is no mode, stops the build at the assertion
// below.
constexpr bool modesAreSettable(const auto& names) {
    for (const ModeName& m : names) {
        bool found = false;
        for (const cat::ModeInfo& mode : cat::kModes) {
            if (mode.code == m.code) found = mode.settable;
        }
        if (!found) return false;
    }
    return true;
}
static_assert(modesAreSettable(kChirpModes) && modesAreSettable(kGqrxModes));

// The result is a view into the caller's text and lives no longer than it. Carriage return counts
// as blank, so files with CRLF line ends read the same as those with LF.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// False for empty text, a sign or a point. The callers rely on this, together with a length limit,
// before std::stoi and std::stoull, which throw on text without a number or on one too large.
bool digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number "I" or "I.F" as a whole count of 10^-scale units; none when it has more
// places than `scale` that are not zero, more than `max_whole` whole digits, or anything else.
std::optional<std::uint64_t> decimal(std::string_view text, int scale, std::size_t max_whole) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    const std::size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // A lone "." is no number, but "5." and ".5" both pass: an empty whole part becomes 0 on the
    // next line.
    if (dot != std::string_view::npos && fraction.empty() && whole.empty()) return std::nullopt;
    if (whole.empty()) whole = "0";
    // The length limit also keeps the sum below inside 64 bits: the largest use, six whole digits
    // with a scale of 6, gives at most twelve digits.
    if (!digits(whole) || whole.size() > max_whole) return std::nullopt;
    if (dot != std::string_view::npos && !fraction.empty() && !digits(fraction))
        return std::nullopt;
    // Only surplus zeros go. With a scale of 6, "145.7250000" loses its seventh place and is read,
    // while "145.7250001" keeps it and is refused rather than rounded.
    while (fraction.size() > static_cast<std::size_t>(scale) && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (fraction.size() > static_cast<std::size_t>(scale)) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : whole) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Takes exactly `scale` places, filling missing ones with 0: "145.725" with a scale of 6 goes
    // from 145 through 145725 to 145725000.
    for (int i = 0; i < scale; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        value = value * 10 +
                (at < fraction.size() ? static_cast<std::uint64_t>(fraction[at] - '0') : 0);
    }
    return value;
}

// Checks a frequency the radio is to tune to.
Refusal frequencyRefusal(std::uint64_t hz) {
    const std::string value = std::to_string(hz);
    // Tested before the division by 10, which would otherwise drop the units digit and tune to
    // another frequency without a word.
    if (hz % 10 != 0) return {Why::Not10HzSteps, value};
    // Must come before the cast below: twelve typed digits divided by 10 can exceed 32 bits, and a
    // wrapped count could land inside a band.
    if (hz / 10 > cat::kMaxFrequencySteps) return {Why::OutsideBands, value};
    const cat::Band* band = cat::find_band(static_cast<std::uint32_t>(hz / 10));
    if (band == nullptr) return {Why::OutsideBands, value};
    // Compares addresses, so it holds only while find_band() returns a pointer into cat::kBands
    // itself and not to a copy.
    if (band == &cat::kBroadcastBand) return {Why::BroadcastBand, value};
    return {};
}

// Turns what a row says into the settings for the radio, or into the reason the radio cannot take
// it. Both row readers call it last, since it reads the fields they have filled in. It returns at
// the first refusal, so the settings of a refused channel may be only partly filled; look at
// `refusal` before using them.
void settle(Channel& channel, std::optional<std::uint8_t> mode) {
    // An unknown mode replaces a refusal the row reader has already set; the checks further down
    // keep the earlier one.
    if (!mode) {
        channel.refusal = {Why::Mode, channel.mode};
        return;
    }
    channel.settings.mode = *mode;
    if (channel.refusal.kind != Why::None) return;
    channel.refusal = frequencyRefusal(channel.frequency_hz);
    if (channel.refusal.kind != Why::None) return;
    channel.settings.steps_10hz = static_cast<std::uint32_t>(channel.frequency_hz / 10);
    // Outside FM the shift, offset and tone stay out of the settings, and a value there that the
    // radio could not take does not refuse the channel.
    if (!channel.fm()) return;
    channel.settings.shift = channel.shift;
    channel.settings.tone_mode = channel.tone_mode;
    // A simplex channel's offset is neither checked nor copied.
    if (channel.shift != cat::RepeaterShift::Simplex) {
        if (channel.offset_hz % 10 != 0 || channel.offset_hz / 10 > cat::kMaxFrequencySteps) {
            channel.refusal = {Why::Offset, std::to_string(channel.offset_hz)};
            return;
        }
        channel.settings.offset_steps_10hz = static_cast<std::uint32_t>(channel.offset_hz / 10);
    }
    switch (channel.tone_mode) {
        case cat::ToneMode::Tone:
        case cat::ToneMode::ToneSquelch:
            if (!cat::is_ctcss_tone(channel.ctcss_tenths_hz)) {
                // Puts the tenths back as a decimal for the message: 1001 becomes "100.1".
                channel.refusal = {Why::CtcssTone,
                                   std::to_string(channel.ctcss_tenths_hz / 10) + "." +
                                       std::to_string(channel.ctcss_tenths_hz % 10)};
                return;
            }
            channel.settings.ctcss_tenths_hz = channel.ctcss_tenths_hz;
            break;
        case cat::ToneMode::Dcs:
            if (!cat::is_dcs_code(channel.dcs_code)) {
                std::string code = std::to_string(channel.dcs_code);
                // Restores the leading zeros lost when the code was read as a number: 23 is shown
                // as "023".
                code.insert(0, code.size() < 3 ? 3 - code.size() : 0, '0');
                channel.refusal = {Why::DcsCode, code};
                return;
            }
            channel.settings.dcs_code = channel.dcs_code;
            break;
        case cat::ToneMode::Off:
            break;
    }
}

// --- CHIRP -------------------------------------------------------------------------------------

struct ChirpColumns {
    // The transparent comparison lets find() take a string_view without building a string for each
    // lookup.
    std::map<std::string, std::size_t, std::less<>> at;
    // Header fields in all, repeated names included, so it can be larger than the size of `at`.
    std::size_t count = 0;

    // The field of `name` in `fields`; empty when the header has no such column.
    std::string_view field(const std::vector<std::string>& fields, std::string_view name) const {
        const auto it = at.find(name);
        if (it == at.end() || it->second >= fields.size()) return {};
        return fields[it->second];
    }
    bool has(std::string_view name) const { return at.find(name) != at.end(); }
};

// One data row of CHIRP's CSV; a problem when a value that matters cannot be read. The tone and
// code columns are read only when the tone mode uses them: CHIRP writes them on every row.
std::optional<Problem> readChirpRow(const ChirpColumns& columns,
                                    const std::vector<std::string>& fields, Channel& channel) {
    const auto field = [&](std::string_view name) { return trimmed(columns.field(fields, name)); };
    // A row with more fields than the header is accepted; the surplus is not read.
    if (fields.size() < columns.count)
        return Problem{Kind::MissingFields, std::to_string(fields.size())};

    channel.name = std::string(field("Name"));
    const std::string_view frequency = field("Frequency");
    // Megahertz to whole hertz: "146.52" becomes 146520000. A place finer than 1 Hz makes the row
    // unreadable.
    const auto hz = decimal(frequency, 6, 6);
    if (!hz) return Problem{Kind::NotAFrequency, std::string(frequency)};
    channel.frequency_hz = *hz;
    channel.mode = std::string(field("Mode"));

    const std::string_view duplex = field("Duplex");
    if (duplex == "+" || duplex == "-") {
        const std::string_view offset = field("Offset");
        const auto offset_hz = decimal(offset, 6, 6);
        if (!offset_hz) return Problem{Kind::NotAnOffset, std::string(offset)};
        channel.shift = duplex == "+" ? cat::RepeaterShift::Plus : cat::RepeaterShift::Minus;
        channel.offset_hz = *offset_hz;
    } else if (duplex == "split") {
        // A refusal, not a problem: the row is read on, so an unreadable tone further along is
        // still reported, and settle() keeps this reason unless the mode is unknown.
        channel.refusal = {Why::OddSplit, {}};
    } else if (duplex == "off") {
        channel.receive_only = true;
    } else if (!duplex.empty()) {
        return Problem{Kind::UnknownDuplex, std::string(duplex)};
    }

    // Both tone columns end in the same field, in tenths of a hertz: "88.5" becomes 885. Four
    // whole digits and one place reach 99999, more than 16 bits hold, hence the range test before
    // the cast.
    const auto tone = [&](std::string_view column) -> std::optional<Problem> {
        const std::string_view text = field(column);
        const auto tenths = decimal(text, 1, 4);
        if (!tenths || *tenths > 0xFFFF) return Problem{Kind::NotATone, std::string(text)};
        channel.ctcss_tenths_hz = static_cast<std::uint16_t>(*tenths);
        return std::nullopt;
    };
    const std::string_view tone_mode = field("Tone");
    if (tone_mode == "Tone") {
        channel.tone_mode = cat::ToneMode::Tone;
        if (auto problem = tone("rToneFreq")) return problem;
    } else if (tone_mode == "TSQL") {
        // CHIRP keeps the tone squelch's tone apart from the transmitted one.
        channel.tone_mode = cat::ToneMode::ToneSquelch;
        if (auto problem = tone("cToneFreq")) return problem;
    } else if (tone_mode == "DTCS") {
        channel.tone_mode = cat::ToneMode::Dcs;
        const std::string_view code = field("DtcsCode");
        // Three digits at most, so the conversion below can neither throw nor overflow. The digits
        // are read as a decimal number, "023" as 23.
        if (!digits(code) || code.size() > 3) return Problem{Kind::NotADcsCode, std::string(code)};
        channel.dcs_code = static_cast<std::uint16_t>(std::stoi(std::string(code)));
        const std::string_view polarity = field("DtcsPolarity");
        // Only normal polarity both ways ("NN") or an empty field passes; "RN", for example,
        // refuses the channel unless it already has a reason.
        if (!polarity.empty() && polarity != "NN" && channel.refusal.kind == Why::None) {
            channel.refusal = {Why::ReversedTone, std::string(polarity)};
        }
    } else if (tone_mode == "Cross") {
        if (channel.refusal.kind == Why::None) channel.refusal = {Why::CrossTone, {}};
    } else if (tone_mode == "DTCS-R" || tone_mode == "TSQL-R") {
        if (channel.refusal.kind == Why::None)
            channel.refusal = {Why::ReversedTone, std::string(tone_mode)};
    } else if (!tone_mode.empty()) {
        return Problem{Kind::UnknownTone, std::string(tone_mode)};
    }
    settle(channel, modeCode(kChirpModes, channel.mode));
    return std::nullopt;
}

// --- gqrx --------------------------------------------------------------------------------------

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    // Empty parts are kept, so n separators give n + 1 parts and empty text gives one. The parts
    // are views into `text`.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<Problem> readGqrxRow(std::string_view line, Channel& channel) {
    const std::vector<std::string_view> fields = splitOn(line, ';');
    // Exactly five fields, so a name with a semicolon in it makes the row a problem. The last two
    // fields are counted but not read.
    if (fields.size() != 5) return Problem{Kind::MissingFields, std::to_string(fields.size())};
    const std::string_view frequency = trimmed(fields[0]);
    // Whole hertz with no decimal point; the limit of twelve digits keeps std::stoull within its
    // range.
    if (!digits(frequency) || frequency.size() > 12) {
        return Problem{Kind::NotAFrequency, std::string(frequency)};
    }
    channel.frequency_hz = std::stoull(std::string(frequency));
    channel.name = std::string(trimmed(fields[1]));
    channel.mode = std::string(trimmed(fields[2]));
    settle(channel, modeCode(kGqrxModes, channel.mode));
    return std::nullopt;
}

// Takes a first line that opens with # and has a semicolon, as the heading of gqrx's tag block
// does. Anything else goes to the CHIRP reader, which checks its header for itself.
bool isGqrxStart(std::string_view first_line) {
    return !first_line.empty() && first_line.front() == '#' &&
           first_line.find(';') != std::string_view::npos;
}

// Reads one file, once: the row count and the list build up in members, and the list is moved out
// at the end.
class Reader {
public:
    Reader(std::string_view bytes, std::size_t max_rows) : records_(bytes), max_rows_(max_rows) {}

    ReadResult read() {
        // Looks at the line without consuming it, because readChirp() needs it again as its
        // header.
        const std::optional<Record> first = records_.peekLine();
        if (!first) return {};
        // Without a readable first line the format cannot be told, so the whole file is refused
        // here; later on, such a line costs only its own row.
        if (first->too_long || !first->utf8)
            return {std::nullopt, {FileProblem::Kind::NeitherFormat, first->line}};
        if (isGqrxStart(trimmed(first->text))) return readGqrx();
        return readChirp();
    }

private:
    ReadResult readChirp() {
        const std::optional<Record> header = records_.nextCsv();
        std::vector<std::string> names = splitCsv(header->text);
        ChirpColumns columns;
        columns.count = names.size();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // emplace() keeps the first entry, so when a header repeats a name the leftmost column
            // counts.
            columns.at.emplace(std::string(trimmed(names[i])), i);
        }
        // Either name is enough to take the file for CHIRP's; a missing Frequency column then gets
        // its own, more exact reason.
        if (!columns.has("Location") && !columns.has("Name")) {
            return {std::nullopt, {FileProblem::Kind::NeitherFormat, header->line}};
        }
        if (!columns.has("Frequency"))
            return {std::nullopt, {FileProblem::Kind::NoFrequency, header->line}};
        list_.format = Format::Chirp;
        while (const std::optional<Record> record = records_.nextCsv()) {
            // Blank lines are passed over before takeRow() and so do not use up the limit. An
            // overlong line is not treated as blank even if its text is, so that it gets reported.
            if (trimmed(record->text).empty() && !record->too_long) continue;
            if (!takeRow()) break;
            // Comes after takeRow(), so a damaged row counts against the limit as a good one does.
            if (recordProblem(*record)) continue;
            Channel channel;
            channel.line = record->line;
            if (const auto problem = readChirpRow(columns, splitCsv(record->text), channel)) {
                list_.bad_rows.push_back({record->line, *problem});
            } else {
                list_.channels.push_back(std::move(channel));
            }
        }
        return {std::move(list_), {}};
    }

    ReadResult readGqrx() {
        list_.format = Format::Gqrx;
        // The tag block runs to the first blank line; its tags say nothing the radio takes.
        while (const std::optional<Record> record = records_.nextLine()) {
            // An overlong line does not end the tag block, whatever its text holds.
            if (trimmed(record->text).empty() && !record->too_long) break;
        }
        while (const std::optional<Record> record = records_.nextLine()) {
            const std::string_view text = trimmed(record->text);
            // Blank and comment lines among the bookmarks are skipped uncounted.
            if (!record->too_long && (text.empty() || text.front() == '#')) continue;
            if (!takeRow()) break;
            if (recordProblem(*record)) continue;
            Channel channel;
            channel.line = record->line;
            if (const auto problem = readGqrxRow(text, channel)) {
                list_.bad_rows.push_back({record->line, *problem});
            } else {
                list_.channels.push_back(std::move(channel));
            }
        }
        return {std::move(list_), {}};
    }

    // Counts a row against the limit; false once the limit is reached.
    bool takeRow() {
        // The flag is set only when a row turns up beyond the limit: with a limit of 100, a file
        // of exactly 100 rows leaves it unset.
        if (rows_ == max_rows_) {
            list_.row_limit_reached = true;
            return false;
        }
        ++rows_;
        return true;
    }

    // Records what is wrong with the line itself, before its fields are looked at, and returns
    // true when the caller must skip it. One problem is kept per line, with excess length ahead of
    // an unclosed quote and that ahead of bad UTF-8.
    bool recordProblem(const Record& record) {
        std::optional<Problem> problem;
        if (record.too_long) {
            problem = Problem{Kind::LineTooLong, std::to_string(kMaxLineBytes)};
        } else if (record.unclosed) {
            problem = Problem{Kind::UnclosedQuote};
        } else if (!record.utf8) {
            problem = Problem{Kind::NotUtf8};
        }
        if (problem) list_.bad_rows.push_back({record.line, *problem});
        return problem.has_value();
    }

    Records records_;
    std::size_t max_rows_;
    std::size_t rows_ = 0;
    ChannelList list_;
};

}  // namespace

// One zero byte anywhere refuses the whole file; that also catches UTF-16 text, where each ASCII
// character carries one.
ReadResult read_channels(std::string_view bytes, std::size_t max_rows) {
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) {
        const std::size_t at = static_cast<std::size_t>(
            static_cast<const char*>(std::memchr(bytes.data(), '\0', bytes.size())) - bytes.data());
        return {std::nullopt,
                {FileProblem::Kind::NotText,
                 1 + static_cast<std::size_t>(std::count(
                         bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'))}};
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first column's name, so "Location" would
    // not be found, and would hide the # that isGqrxStart() looks for.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    return Reader(bytes, max_rows).read();
}

}  // namespace channels
