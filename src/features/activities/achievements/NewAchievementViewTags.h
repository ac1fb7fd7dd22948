#pragma once

#include "gui/LaidTag.h"

/// The achievements page; its rows are those of widgets::createItem13.
namespace activities::tag::achievements {

constexpr gui::Tag kList{3987};
constexpr gui::Tag kClaim{474}; ///< In a row, which is named by the task id, "_" and the type.

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newAchievementView.json", kList, gui::Kind::Scroll},
    {"newSource/newAchievementItem.json", kClaim, gui::Kind::Image},
};

} // namespace activities::tag::achievements
