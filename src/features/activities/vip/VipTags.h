#pragma once

#include "gui/LaidTag.h"

/// The widgets of the VIP privilege page and of the panel that holds it.
namespace activities::vip::tag {

constexpr gui::Tag kClaim{186}; ///< Named with the id of the gift shown.
constexpr gui::Tag kClaimed{188};
constexpr gui::Tag kLinesFrame{318};
constexpr gui::Tag kRewards{3574};
constexpr gui::Tag kLevelHolder{3577};
constexpr gui::Tag kRight{3580};
constexpr gui::Tag kLeft{3581};
constexpr gui::Tag kPageHolder{3590};
constexpr auto kLines = "lines";

constexpr auto kLayout = "newSource/vipEItem.json";
constexpr auto kHostLayout = "newSource/vipPrivilegeView.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kClaim, gui::Kind::Button},      {kLayout, kClaimed, gui::Kind::Image},
    {kLayout, kLinesFrame, gui::Kind::Image},  {kLayout, kRewards, gui::Kind::Panel},
    {kLayout, kLevelHolder, gui::Kind::Panel}, {kLayout, kRight, gui::Kind::Button},
    {kLayout, kLeft, gui::Kind::Button},       {kHostLayout, kPageHolder, gui::Kind::Panel},
};

} // namespace activities::vip::tag
