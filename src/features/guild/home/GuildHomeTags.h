/*
 * Names the widgets of the guild's home and ties each tag to its layout file and widget kind. Some
 * numbers recur in other guild screens, such as 5275, which is the approve button in an
 * application's row, so a tag has meaning only within its own layout.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the guild's home.
namespace guild::home::tag {

constexpr gui::Tag kAltar{5263};
constexpr gui::Tag kShop{5265};
constexpr gui::Tag kHall{5267};
constexpr gui::Tag kDungeon{5269};
constexpr gui::Tag kDemonGod{5271};
constexpr gui::Tag kNotice{5273};
constexpr gui::Tag kApplications{5275};
constexpr gui::Tag kTitle{5368};
constexpr gui::Tag kCloud{5424};
constexpr gui::Tag kClose{73};
// The part that is scaled to the screen; found by name, so the table has no line for it.
constexpr auto kStage = "stage";

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/GuildHomeView.json", kAltar, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kShop, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kHall, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kDungeon, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kDemonGod, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kNotice, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kApplications, gui::Kind::Button},
    {"newSource/GuildHomeView.json", kTitle, gui::Kind::Label},
    {"newSource/GuildHomeView.json", kCloud, gui::Kind::Image},
    {"newSource/GuildHomeView.json", kClose, gui::Kind::Button},
};

} // namespace guild::home::tag
