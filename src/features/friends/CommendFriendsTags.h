/*
 * Names the widgets of two layouts, the popup and the row that is loaded once for each player, and
 * lists the kind of each tagged one.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the recommended players' popup and of its rows.
namespace friends::commend::tag {

constexpr gui::Tag kExit{5000};
constexpr gui::Tag kAddAll{5001};
constexpr gui::Tag kAnother{5002};
// Found by name instead of by tag, like kEmptyNote and kVipLevel, so these have no row in the
// table.
constexpr auto kFrame = "frame";
constexpr auto kEmptyNote = "emptyNote";

// From here on the tags belong to a row and are looked up in that row.
constexpr gui::Tag kLevel{4029};
constexpr gui::Tag kName{4028};
constexpr gui::Tag kHead{4025};
constexpr gui::Tag kVip{4031};
constexpr gui::Tag kAdd{4027};
constexpr auto kVipLevel = "vipLevel";

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/commendFriends.json", kExit, gui::Kind::Button},
    {"newSource/commendFriends.json", kAddAll, gui::Kind::Button},
    {"newSource/commendFriends.json", kAnother, gui::Kind::Button},
    {"newSource/commendFriendsItem.json", kLevel, gui::Kind::Label},
    {"newSource/commendFriendsItem.json", kName, gui::Kind::Label},
    {"newSource/commendFriendsItem.json", kHead, gui::Kind::Image},
    {"newSource/commendFriendsItem.json", kVip, gui::Kind::Image},
    {"newSource/commendFriendsItem.json", kAdd, gui::Kind::Button},
};

} // namespace friends::commend::tag
