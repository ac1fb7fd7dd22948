/*
 * Numbers the widgets that the friends panel and its rows look up in their two layouts, and pairs
 * each tag with its layout file and the kind of widget expected there.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the friends panel, and of its rows.
namespace friends::tag {

constexpr gui::Tag kClose{4021};
constexpr gui::Tag kAdd{4022};
constexpr gui::Tag kRecommend{4034};
constexpr gui::Tag kOnline{4036};
constexpr gui::Tag kRows{1253};

// From here on the tags belong to the row layout, so they are looked up on a row and not on the
// panel.
constexpr gui::Tag kName{4028};
constexpr gui::Tag kLevel{4029};
constexpr gui::Tag kFightPower{1240};
constexpr gui::Tag kHead{4025};
constexpr gui::Tag kGive{4026};
constexpr gui::Tag kChat{4027};
// The view works on this holder's first child, the take marker.
constexpr gui::Tag kTakeHolder{4015};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/friendsView.json", kClose, gui::Kind::Button},
    {"newSource/friendsView.json", kAdd, gui::Kind::Button},
    {"newSource/friendsView.json", kRecommend, gui::Kind::Button},
    {"newSource/friendsView.json", kOnline, gui::Kind::Label},
    {"newSource/friendsView.json", kRows, gui::Kind::Rows},
    {"newSource/friendItem.json", kName, gui::Kind::Label},
    {"newSource/friendItem.json", kLevel, gui::Kind::Label},
    {"newSource/friendItem.json", kFightPower, gui::Kind::Label},
    {"newSource/friendItem.json", kHead, gui::Kind::Image},
    {"newSource/friendItem.json", kGive, gui::Kind::Button},
    {"newSource/friendItem.json", kChat, gui::Kind::Button},
    {"newSource/friendItem.json", kTakeHolder, gui::Kind::Widget},
};

} // namespace friends::tag
