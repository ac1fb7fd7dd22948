#pragma once

#include "gui/LaidTag.h"

/// The widgets of a skill card's grade-up.
namespace skillcards::grade::tag {

constexpr gui::Tag kPanel{294};
constexpr gui::Tag kBack{296};
/// Raises the grade, or leads to where the materials are found.
constexpr gui::Tag kUpGrade{297};
constexpr gui::Tag kArrow{304};
constexpr gui::Tag kGoldIcon{306};
constexpr gui::Tag kGold{307};
constexpr gui::Tag kEffect{308};
constexpr gui::Tag kNextEffect{309};
constexpr gui::Tag kCosts{310};
constexpr gui::Tag kLevelNeeded{350};

constexpr auto kLayout = "newSource/SkillUpView.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kPanel, gui::Kind::Image},    {kLayout, kBack, gui::Kind::Button},
    {kLayout, kUpGrade, gui::Kind::Button}, {kLayout, kArrow, gui::Kind::Image},
    {kLayout, kGoldIcon, gui::Kind::Image}, {kLayout, kGold, gui::Kind::Label},
    {kLayout, kEffect, gui::Kind::Label},   {kLayout, kNextEffect, gui::Kind::Label},
    {kLayout, kCosts, gui::Kind::Panel},    {kLayout, kLevelNeeded, gui::Kind::Label},
};

} // namespace skillcards::grade::tag
