#pragma once

#include "gui/LaidTag.h"

/// The toast of an achievement just reached.
namespace activities::tag::tips {

constexpr gui::Tag kFading{286}; ///< The part that fades.
constexpr gui::Tag kBadge{287};
constexpr gui::Tag kTitle{288};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/AchievementTips.json", kFading, gui::Kind::Image},
    {"newSource/AchievementTips.json", kBadge, gui::Kind::Image},
    {"newSource/AchievementTips.json", kTitle, gui::Kind::Label},
};

} // namespace activities::tag::tips
