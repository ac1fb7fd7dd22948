/*
 * Names the numbered widgets of the settings page and lists each again with its layout file and
 * widget kind. NewPlayerInfoView reads and writes the page through these tags; the VIP level is
 * the exception, reached there by its name in the layout.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the player's settings page.
namespace login::tag::info {

constexpr gui::Tag kPortrait{4317};
constexpr gui::Tag kAccount{3482};
constexpr gui::Tag kName{4315};
constexpr gui::Tag kLevel{4303};
constexpr gui::Tag kExperience{3486};
constexpr gui::Tag kExperienceBar{4304};
// Written by the countdown, not by the redraw of the player.
constexpr gui::Tag kStaminaTime{4312};
constexpr gui::Tag kMusic{3484};
constexpr gui::Tag kEffects{3485};
constexpr gui::Tag kRename{4300};
constexpr gui::Tag kChangePortrait{4301};
constexpr gui::Tag kAnnouncements{4307};
// Hidden unless the account has an empty password and the channel has no SDK.
constexpr gui::Tag kBind{4310};
constexpr gui::Tag kLogInAgain{4309};
constexpr gui::Tag kVipBadge{3483}; ///< Opens the VIP privileges.

// A tag added above needs its line here too, with the kind that the view asks for: kName is
// fetched as a Label and kExperienceBar as a Bar.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newPlayerInfoView.json", kPortrait, gui::Kind::Image},
    {"newSource/newPlayerInfoView.json", kAccount, gui::Kind::Label},
    {"newSource/newPlayerInfoView.json", kName, gui::Kind::Label},
    {"newSource/newPlayerInfoView.json", kLevel, gui::Kind::Label},
    {"newSource/newPlayerInfoView.json", kExperience, gui::Kind::Label},
    {"newSource/newPlayerInfoView.json", kExperienceBar, gui::Kind::Bar},
    {"newSource/newPlayerInfoView.json", kStaminaTime, gui::Kind::Label},
    {"newSource/newPlayerInfoView.json", kMusic, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kEffects, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kRename, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kChangePortrait, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kAnnouncements, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kBind, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kLogInAgain, gui::Kind::Button},
    {"newSource/newPlayerInfoView.json", kVipBadge, gui::Kind::Image},
};

} // namespace login::tag::info
