/*
 * Names the tags of one window's widgets and lists, for its layout, the kind of widget behind
 * each.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the online-time gift's window.
namespace activities::online::tag {

constexpr gui::Tag kClaim{4055};
constexpr gui::Tag kCaption{4056};
constexpr gui::Tag kCountdown{4057};
constexpr gui::Tag kNoNextGift{4060};
constexpr gui::Tag kAllClaimed{4061};
constexpr gui::Tag kClose{4062};
constexpr gui::Tag kRewards{4066};

constexpr auto kLayout = "newSource/onlineAwardView.json";

// Each tag above has one row here. The kind matches the typed lookups: kCountdown is a Label here
// and is fetched as gui::Label.
constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kClaim, gui::Kind::Button},     {kLayout, kCaption, gui::Kind::Label},
    {kLayout, kCountdown, gui::Kind::Label},  {kLayout, kNoNextGift, gui::Kind::Label},
    {kLayout, kAllClaimed, gui::Kind::Label}, {kLayout, kClose, gui::Kind::Button},
    {kLayout, kRewards, gui::Kind::Panel},
};

} // namespace activities::online::tag
