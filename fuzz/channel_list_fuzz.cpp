// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// channels::read_channels on any bytes. Beside it, a model written apart: gqrx's bookmarks read
// the way gqrx's own loader reads them (a line at a time: tags up to the first blank line, then
// every line that is not blank or a comment, split at ';'), for the inputs it can judge (ASCII,
// short lines); and for every input, what any reading must hold: rows within the limit and in
// the file's order, their lines inside the file, and a recallable channel's frames carrying
// exactly its frequency in a band the radio takes, in a mode it can be set to.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cat/bcd.h"
#include "cat/channel_frames.h"
#include "cat/chart.h"
#include "channels/channel_list.h"

namespace {

constexpr std::size_t kRows = 40;

// What does not hold is named before the run stops.
#define check(holds)                                                               \
    do {                                                                           \
        if (!(holds)) {                                                            \
            std::fprintf(stderr, "fuzz_channel_list: %s does not hold\n", #holds); \
            std::abort();                                                          \
        }                                                                          \
    } while (false)

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

std::string_view strip(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// gqrx's reading: the frequencies, in order, of the lines that are bookmarks (five fields, the
// first all digits); a count of the other lines after the tag block that are not comments.
struct GqrxModel {
    std::vector<std::uint64_t> hz;
    std::size_t others = 0;
};

GqrxModel gqrxModel(std::string_view text) {
    GqrxModel model;
    const auto all = lines(text);
    std::size_t at = 0;
    while (at < all.size() && !strip(all[at]).empty()) ++at;
    for (++at; at < all.size(); ++at) {
        const std::string_view line = strip(all[at]);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t fields =
            1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), ';'));
        const std::string_view first = strip(line.substr(0, line.find(';')));
        const bool number =
            !first.empty() && first.size() <= 12 &&
            std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (fields == 5 && number) {
            model.hz.push_back(std::stoull(std::string(first)));
        } else {
            ++model.others;
        }
    }
    return model;
}

bool judgeable(std::string_view text) {
    if (text.substr(0, 1) != "#" || lines(text).empty() ||
        lines(text)[0].find(';') == std::string_view::npos)
        return false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') return false;
    }
    for (std::string_view line : lines(text)) {
        if (line.size() >= 200) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const channels::ReadResult read = channels::read_channels(text, kRows);
    const std::size_t line_count =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (!read.list) {
        check(read.problem.line >= 1 && read.problem.line <= line_count);
        return 0;
    }
    const channels::ChannelList& list = *read.list;
    const std::size_t rows = list.channels.size() + list.bad_rows.size();
    check(rows <= kRows);
    check(!list.row_limit_reached || rows == kRows);
    std::vector<std::size_t> seen;
    for (const channels::Channel& c : list.channels) seen.push_back(c.line);
    for (const channels::BadRow& b : list.bad_rows) seen.push_back(b.line);
    for (std::size_t line : seen) check(line >= 2 && line <= line_count);
    std::sort(seen.begin(), seen.end());
    check(std::adjacent_find(seen.begin(), seen.end()) == seen.end());

    for (const channels::Channel& c : list.channels) {
        if (!c.recallable()) continue;
        const auto frames = cat::channel_frames(c.settings);
        check(frames.size() >= 2);
        const auto steps = cat::from_bcd_be(frames[1].frame.data(), 8);
        check(steps && std::uint64_t{*steps} * 10 == c.frequency_hz);
        const cat::Band* band = cat::find_band(*steps);
        check(band != nullptr && band != &cat::kBroadcastBand);
        const cat::ModeInfo* mode = cat::find_mode(frames[0].frame[0]);
        check(mode != nullptr && mode->settable);
        check(frames.size() == 2 || c.fm());
    }

    if (list.format == channels::Format::Gqrx && judgeable(text)) {
        const GqrxModel model = gqrxModel(text);
        if (!list.row_limit_reached) {
            std::vector<std::uint64_t> hz;
            for (const channels::Channel& c : list.channels) hz.push_back(c.frequency_hz);
            check(hz == model.hz);
            check(list.bad_rows.size() == model.others);
        }
    }
    return 0;
}
