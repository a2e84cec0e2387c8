// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/channel_list_model.h"

#include <utility>

#include "panel/channel_texts.h"

namespace Project4 {

// Presents a shared, read-only channel list as flat rows for a Qt view, where channels that cannot
// be recalled stay listed but disabled. The list must not be null, since rowCount() dereferences
// it unchecked.
ChannelListModel::ChannelListModel(std::shared_ptr<const channels::ChannelList> list,
                                   QObject* parent)
    : QAbstractListModel(parent), list_(std::move(list)) {}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent gives 0; otherwise a view could treat the list as a
    // tree.
    return parent.isValid() ? 0 : static_cast<int>(list_->channels.size());
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const channels::Channel& channel = list_->channels[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return panel::channelLabel(channel);
        case Qt::ToolTipRole:
            // Only a refused channel gets a tooltip, which explains why flags() greys it out.
            return channel.recallable() ? QVariant() : panel::refusalText(channel.refusal);
        case Qt::UserRole:
            // Gives selection code the position in list_->channels, so row 3 yields 3.
            return index.row();
        default:
            return {};
    }
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) return Qt::NoItemFlags;
    const channels::Channel& channel = list_->channels[static_cast<std::size_t>(index.row())];
    return channel.recallable() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace Project4
