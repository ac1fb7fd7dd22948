/*
 * Gives the tags by which WordBossView finds the widgets of its layout, and a table that pairs
 * them with the layout's path and the kind of widget. The kinds must agree with the types the
 * screen asks for, such as a check box for kAutoClear.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the world boss's screen.
namespace challenges::bossTag {

constexpr gui::Tag kClose{73}, kAttack{1681}, kClearCooldown{1682}, kDiamondBoost{1683}, kGoldBoost{1684};
constexpr gui::Tag kAutoClear{4218}, kCooldown{4240}, kCooldownCaption{4214};
constexpr gui::Tag kName{80011}, kHitPoints{4205}, kHitPointsBar{4204}, kBoost{4235};
// kMyRank is a label that also carries the own ranking line as its child; kRanking holds the other
// players' lines.
constexpr gui::Tag kMyRank{42551}, kRanking{103}, kFigure{4201};
// The first of a run of neighbouring tags: slots 0 to 3 are 80021 to 80024.
constexpr gui::Tag kFirstAward{80021};
constexpr int kAwardSlots = 4;

// The award slots are entered by their two ends, so the 3 below must follow kAwardSlots when that
// changes.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/WorldBossView.json", kClose, gui::Kind::Button},
    {"newSource/WorldBossView.json", kAttack, gui::Kind::Button},
    {"newSource/WorldBossView.json", kClearCooldown, gui::Kind::Button},
    {"newSource/WorldBossView.json", kDiamondBoost, gui::Kind::Button},
    {"newSource/WorldBossView.json", kGoldBoost, gui::Kind::Button},
    {"newSource/WorldBossView.json", kAutoClear, gui::Kind::CheckBox},
    {"newSource/WorldBossView.json", kCooldown, gui::Kind::Label},
    {"newSource/WorldBossView.json", kCooldownCaption, gui::Kind::Label},
    {"newSource/WorldBossView.json", kName, gui::Kind::Label},
    {"newSource/WorldBossView.json", kHitPoints, gui::Kind::Label},
    {"newSource/WorldBossView.json", kHitPointsBar, gui::Kind::Bar},
    {"newSource/WorldBossView.json", kBoost, gui::Kind::Label},
    {"newSource/WorldBossView.json", kMyRank, gui::Kind::Label},
    {"newSource/WorldBossView.json", kRanking, gui::Kind::Image},
    {"newSource/WorldBossView.json", kFigure, gui::Kind::Image},
    {"newSource/WorldBossView.json", kFirstAward, gui::Kind::Image},
    {"newSource/WorldBossView.json", kFirstAward + 3, gui::Kind::Image},
};

} // namespace challenges::bossTag
