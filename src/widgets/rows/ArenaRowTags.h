/*
 * Names the tags in the three arena row layouts and lists the layout and widget kind of each. The
 * prefixes `kRank`, `kRecord` and `kOpponent` tell which layout a tag belongs to; `kAvatar` alone
 * serves two.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the rows of the arena's ranking, records and opponents.
namespace widgets::tag::arenaRows {

// Used in both the ranking and the record row, so it has two entries in the table; changing it
// affects both.
constexpr gui::Tag kAvatar{3833};
constexpr gui::Tag kRankGround{3829};
// An empty-handed parent for the place: `showPlace` adds a medal picture or a number to it.
constexpr gui::Tag kRankHolder{3855};
constexpr gui::Tag kRankName{3857};
constexpr gui::Tag kRankLevel{2331};
// This and the ground are replaced only in a lost record; otherwise the layout's own pictures
// stay.
constexpr gui::Tag kRecordVerdict{3830};
constexpr gui::Tag kRecordGround{3831};
constexpr gui::Tag kRecordRankChange{3832};
constexpr gui::Tag kRecordLevel{3834};
constexpr gui::Tag kRecordName{3835};
constexpr gui::Tag kRecordAge{3836};
constexpr gui::Tag kOpponentAvatar{3862};
constexpr gui::Tag kOpponentName{3863};
constexpr gui::Tag kOpponentRank{3866};
constexpr gui::Tag kOpponentForce{3867};
constexpr gui::Tag kOpponentLevel{4112};

// Pairs tag and layout, so a tag used in a second layout needs a second entry, as the last one
// shows.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/RankItem.json", kAvatar, gui::Kind::Image},
    {"newSource/RankItem.json", kRankGround, gui::Kind::Image},
    {"newSource/RankItem.json", kRankHolder, gui::Kind::Panel},
    {"newSource/RankItem.json", kRankName, gui::Kind::Label},
    {"newSource/RankItem.json", kRankLevel, gui::Kind::Label},
    {"newSource/RecordItem.json", kRecordVerdict, gui::Kind::Image},
    {"newSource/RecordItem.json", kRecordGround, gui::Kind::Image},
    {"newSource/RecordItem.json", kRecordRankChange, gui::Kind::Label},
    {"newSource/RecordItem.json", kRecordLevel, gui::Kind::Label},
    {"newSource/RecordItem.json", kRecordName, gui::Kind::Label},
    {"newSource/RecordItem.json", kRecordAge, gui::Kind::Label},
    {"newSource/OPPitem.json", kOpponentAvatar, gui::Kind::Image},
    {"newSource/OPPitem.json", kOpponentName, gui::Kind::Label},
    {"newSource/OPPitem.json", kOpponentRank, gui::Kind::Label},
    {"newSource/OPPitem.json", kOpponentForce, gui::Kind::Label},
    {"newSource/OPPitem.json", kOpponentLevel, gui::Kind::Label},
    {"newSource/RecordItem.json", kAvatar, gui::Kind::Image},
};

} // namespace widgets::tag::arenaRows
