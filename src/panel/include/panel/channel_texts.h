// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "cat/channel_frames.h"
#include "cat/commands.h"
#include "channels/channel_list.h"

namespace panel {

// A channel list read from a file, with what the operator is told about it. Reading it takes no
// widget and may run on any thread.
struct ChannelLoad {
    QString file_name;  // the file's name without its folder, as the texts give it
    std::optional<channels::ChannelList> list;  // none: the file is no list (`summary` says why)
    // For the status box: how many channels, and the first bad row with why ("channels.csv line
    // 12: '14.07a' is not a frequency"), or why the file gave none.
    QString summary;
    // Every skipped row, one a line, for the operator who asks.
    QStringList skipped;
};

// Reads the list at `path`: a file of at most channels::kMaxFileBytes, up to channels::kMaxRows
// rows. Never throws for anything the file holds; the texts say what went wrong.
ChannelLoad loadChannelFile(const QString& path);

// The channel box's entry: name, frequency in MHz, mode, and in FM the shift, offset and tone
// ("Bristol RPT · 145.6625 MHz FM · −600 kHz · 118.8 Hz").
QString channelLabel(const channels::Channel& channel);

// Why a channel cannot be recalled, for its tooltip; empty for one that can.
QString refusalText(const channels::Refusal& refusal);

// Why a row was skipped ("'14.07a' is not a frequency").
QString problemText(const channels::Problem& problem);

// A frequency as the frequency box shows it for Set: in kHz when the unit is kHz and kHz holds
// it exactly, in Hz otherwise; `unit` becomes the unit it is in.
QString frequencyBoxText(std::uint32_t steps_10hz, cat::FrequencyUnit* unit);

// What each frame of a pick sets, for the texts that say what was and was not sent.
QString channelStepName(cat::ChannelStep step);

}  // namespace panel
