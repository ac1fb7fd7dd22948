/*
 * Names the numbers of the star-up screen's widgets and lists them with their layout file and
 * expected kind, so that a renumbered layout has one place to be matched.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of a skill card's star-up.
namespace skillcards::star::tag {

constexpr gui::Tag kPanel{294};
constexpr gui::Tag kBack{296};
constexpr gui::Tag kStarUp{297};
constexpr gui::Tag kCosts{888};
constexpr gui::Tag kEffects{999};

constexpr auto kLayout = "newSource/SkillUpStarView.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kPanel, gui::Kind::Image}, {kLayout, kBack, gui::Kind::Button},    {kLayout, kStarUp, gui::Kind::Button},
    {kLayout, kCosts, gui::Kind::Panel}, {kLayout, kEffects, gui::Kind::Scroll},
};

} // namespace skillcards::star::tag
