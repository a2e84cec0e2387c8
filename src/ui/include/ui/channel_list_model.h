// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <memory>

#include "channels/channel_list.h"

namespace Project4 {

// The channel box's entries, one per channel of `list` in its order, made as the box asks for
// them: a list of 100,000 rows costs the window no entry it does not show. An entry's text is
// panel::channelLabel(); a channel the radio cannot take is not enabled (it cannot be picked)
// and its tooltip says why; Qt::UserRole is the channel's index in the list.
class ChannelListModel : public QAbstractListModel {
public:
    explicit ChannelListModel(std::shared_ptr<const channels::ChannelList> list,
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<const channels::ChannelList> list_;
};

}  // namespace Project4
