/*
 * Names the widgets of newSource/challengeFriends.json by tag and lists the kind of each, for the
 * view that fills the card.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of a friend's card, from which the friend is challenged or deleted.
namespace friends::challenge::tag {

// 5000 and 5001 also occur in the recommended players' popup. They do not clash, because each view
// looks tags up in its own layout.
constexpr gui::Tag kExit{5000};
constexpr gui::Tag kChallenge{5001};
constexpr gui::Tag kDelete{5101};
constexpr gui::Tag kName{5003};
constexpr gui::Tag kFightPower{5004};
constexpr gui::Tag kHead{5011};
constexpr gui::Tag kVip{5012};
constexpr gui::Tag kRank{1244};
constexpr gui::Tag kFormation{4018};

// Holds a row for each tag above, so a new tag needs one too.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/challengeFriends.json", kExit, gui::Kind::Button},
    {"newSource/challengeFriends.json", kChallenge, gui::Kind::Button},
    {"newSource/challengeFriends.json", kDelete, gui::Kind::Button},
    {"newSource/challengeFriends.json", kName, gui::Kind::Label},
    {"newSource/challengeFriends.json", kFightPower, gui::Kind::Label},
    {"newSource/challengeFriends.json", kHead, gui::Kind::Image},
    {"newSource/challengeFriends.json", kVip, gui::Kind::Widget},
    {"newSource/challengeFriends.json", kRank, gui::Kind::Label},
    {"newSource/challengeFriends.json", kFormation, gui::Kind::Panel},
};

} // namespace friends::challenge::tag
