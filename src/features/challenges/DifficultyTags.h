/*
 * Holds the tags of the picker's widgets, the number of its rows, and a table that ties the tags
 * to a layout file and a kind of widget.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the difficulty picker that the activity instances and the hero trials share.
namespace challenges::difficultyTag {

// The first tag of each run; a row adds its tier less one, so tier 3 has grade 202, enter button
// 903 and lock 803.
constexpr gui::Tag kFirstGrade{200}, kFirstEnter{901}, kFirstLock{801};
constexpr gui::Tag kCount{746}, kCooldown{750}, kCost{749};
constexpr int kDifficulties = 6;

// Each run is entered by its first and last tag. The + 5 is kDifficulties - 1 and must change with
// it.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/HeroTrialChose.json", kFirstGrade, gui::Kind::Label},
    {"newSource/HeroTrialChose.json", kFirstGrade + 5, gui::Kind::Label},
    {"newSource/HeroTrialChose.json", kFirstEnter, gui::Kind::Button},
    {"newSource/HeroTrialChose.json", kFirstEnter + 5, gui::Kind::Button},
    {"newSource/HeroTrialChose.json", kFirstLock, gui::Kind::Image},
    {"newSource/HeroTrialChose.json", kFirstLock + 5, gui::Kind::Image},
    {"newSource/HeroTrialChose.json", kCount, gui::Kind::Label},
    {"newSource/HeroTrialChose.json", kCooldown, gui::Kind::Label},
    {"newSource/HeroTrialChose.json", kCost, gui::Kind::Label},
};

} // namespace challenges::difficultyTag
