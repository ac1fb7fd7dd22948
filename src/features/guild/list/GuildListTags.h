/*
 * Names the widgets of the guild ranking and of its rows, and ties each tag to its layout file and
 * widget kind. The popup's tags come first, then those of a row, which repeat in every row loaded
 * and must be looked up within it.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the guild ranking and of its rows.
namespace guild::list::tag {

constexpr gui::Tag kPrevious{3998};
constexpr gui::Tag kNext{3999};
constexpr gui::Tag kSearch{1683};
constexpr gui::Tag kCreate{1681};
constexpr gui::Tag kClose{73};
constexpr gui::Tag kSearchField{5246};
constexpr gui::Tag kRows{5253};
constexpr gui::Tag kPage{5282};

constexpr gui::Tag kName{5257};
constexpr gui::Tag kLevel{5258};
constexpr gui::Tag kMembers{5259};
constexpr gui::Tag kNotice{5260};
// Badge and number take turns: the view shows the badge for the first three ranks and the number
// from the fourth on.
constexpr gui::Tag kBadge{5286};
constexpr gui::Tag kRank{5406};
/// The row's join button, under the tag of the next-page button: look for it within the row.
constexpr gui::Tag kJoin{3999};

// The number 3999 stands here twice, as kNext and as kJoin; the layout file tells the two apart.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/GuildListView.json", kPrevious, gui::Kind::Button},
    {"newSource/GuildListView.json", kNext, gui::Kind::Button},
    {"newSource/GuildListView.json", kSearch, gui::Kind::Button},
    {"newSource/GuildListView.json", kCreate, gui::Kind::Button},
    {"newSource/GuildListView.json", kClose, gui::Kind::Button},
    {"newSource/GuildListView.json", kSearchField, gui::Kind::TextField},
    {"newSource/GuildListView.json", kRows, gui::Kind::Panel},
    {"newSource/GuildListView.json", kPage, gui::Kind::Label},
    {"newSource/GuildListItem.json", kName, gui::Kind::Label},
    {"newSource/GuildListItem.json", kLevel, gui::Kind::Label},
    {"newSource/GuildListItem.json", kMembers, gui::Kind::Label},
    {"newSource/GuildListItem.json", kNotice, gui::Kind::Label},
    {"newSource/GuildListItem.json", kBadge, gui::Kind::Image},
    {"newSource/GuildListItem.json", kRank, gui::Kind::BitmapLabel},
    {"newSource/GuildListItem.json", kJoin, gui::Kind::Button},
};

} // namespace guild::list::tag
