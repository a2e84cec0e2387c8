// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cat/channel_frames.h"

namespace channels {

// The channel lists operators already keep, read from their bytes: CHIRP's CSV (its header row
// names the columns) and gqrx's bookmarks (a block of tags, a blank line, then one bookmark a
// line, fields separated by ';'). The format is told by the content, never by the file's name.
// UTF-8 with or without a byte-order mark, lines ending in CR LF or LF; CHIRP's fields may be
// quoted, with commas, quotes and line breaks inside. Plain C++: the texts for the operator are
// made from the kinds below by the caller, in the operator's language.

// Bounds that keep a huge or hostile file from holding the window or its memory: the rows read
// (past them the rest of the file is left unread, and the list says so), the bytes of one row,
// and the bytes of the file (checked by the caller before reading it).
inline constexpr std::size_t kMaxRows = 100'000;
inline constexpr std::size_t kMaxLineBytes = 4'096;
inline constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;

enum class Format { Chirp, Gqrx };

// Why a row could not be read at all; `value` is the text at fault (or a count, in digits).
struct Problem {
    enum class Kind {
        NotAFrequency,  // value: the frequency's text
        NotAnOffset,    // value: the offset's text
        NotATone,       // value: the tone's text
        NotADcsCode,    // value: the code's text
        UnknownDuplex,  // value: the duplex's text
        UnknownTone,    // value: the tone mode's text
        MissingFields,  // value: how many fields the row has
        LineTooLong,    // value: kMaxLineBytes
        UnclosedQuote,
        NotUtf8,
    };
    Kind kind;
    std::string value{};

    bool operator==(const Problem&) const = default;
};

struct BadRow {
    std::size_t line;  // the row's first line in the file, counted from 1
    Problem problem;

    bool operator==(const BadRow&) const = default;
};

// Why a row that was read cannot be recalled on these radios; `value` as above.
struct Refusal {
    enum class Kind {
        None,
        Mode,           // value: the mode, which the radios cannot be set to over CAT
        CtcssTone,      // value: the tone in Hz, not one of the radios' 50
        DcsCode,        // value: the code, not one of the radios' 104
        ReversedTone,   // value: the tone mode (DTCS-R, TSQL-R, or a DCS polarity)
        CrossTone,      // a different tone or code each way
        OddSplit,       // a transmit frequency of its own
        OutsideBands,   // value: the frequency in Hz
        BroadcastBand,  // value: the frequency in Hz; 76-108 MHz is wide FM only
        Not10HzSteps,   // value: the frequency in Hz
        Offset,         // value: the offset in Hz, past what the frame carries or not in 10 Hz
    };
    Kind kind = Kind::None;
    std::string value{};

    bool operator==(const Refusal&) const = default;
};

struct Channel {
    std::size_t line = 0;
    std::string name;
    std::uint64_t frequency_hz = 0;
    std::string mode;  // as the file names it
    // The repeater's part as the file gives it (FM only; shown and sent only there).
    cat::RepeaterShift shift = cat::RepeaterShift::Simplex;
    std::uint64_t offset_hz = 0;
    cat::ToneMode tone_mode = cat::ToneMode::Off;
    std::uint16_t ctcss_tenths_hz = 0;
    std::uint16_t dcs_code = 0;
    // CHIRP's duplex "off": the channel is for listening; the radio is not told (it has no such
    // setting), only the list shows it.
    bool receive_only = false;
    Refusal refusal;
    // What the radio is sent; meaningful when recallable().
    cat::ChannelSettings settings;

    bool recallable() const { return refusal.kind == Refusal::Kind::None; }
    // Whether the repeater's part belongs to the channel: its mode is one of the radios' FM.
    bool fm() const {
        return refusal.kind != Refusal::Kind::Mode && cat::takes_repeater_settings(settings.mode);
    }
};

struct ChannelList {
    Format format = Format::Chirp;
    std::vector<Channel> channels;  // in the file's order
    std::vector<BadRow> bad_rows;   // in the file's order
    // The file had more than kMaxRows rows (the max_rows given): the rest was not read.
    bool row_limit_reached = false;
};

// Why a file is no list at all.
struct FileProblem {
    enum class Kind {
        NotText,        // a NUL byte: a binary file
        NeitherFormat,  // the first line is neither CHIRP's header nor gqrx's tag block
        NoFrequency,    // CHIRP's header without its Frequency column
    };
    Kind kind;
    std::size_t line = 1;

    bool operator==(const FileProblem&) const = default;
};

struct ReadResult {
    std::optional<ChannelList> list;  // none: `problem` says why
    FileProblem problem{FileProblem::Kind::NeitherFormat};
};

// Reads the whole of `bytes` (a file's contents, at most kMaxFileBytes) up to `max_rows` rows.
// Rows that cannot be read are left out and named with their line; rows that can be read but not
// recalled are kept with their refusal, so that the list shows them.
ReadResult read_channels(std::string_view bytes, std::size_t max_rows = kMaxRows);

}  // namespace channels
