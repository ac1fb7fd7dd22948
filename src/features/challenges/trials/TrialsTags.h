#pragma once

#include "gui/LaidTag.h"

/// The widgets of the hero trials' popup and of its cards.
namespace challenges::trialTag {

// The popup
constexpr auto kTitle = "lbl_title";
constexpr auto kCards = "ScrollView_UI";
constexpr auto kClose = "close";

// A card, named "HeroTrial_" and its trial's type
constexpr gui::Tag kName{692}, kDays{673}, kDrops{1673}, kEnter{672}, kFigure{677}, kCountdown{472};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/HeroTrialItem.json", kName, gui::Kind::Label},
    {"newSource/HeroTrialItem.json", kDays, gui::Kind::Label},
    {"newSource/HeroTrialItem.json", kDrops, gui::Kind::Label},
    {"newSource/HeroTrialItem.json", kEnter, gui::Kind::Button},
    {"newSource/HeroTrialItem.json", kFigure, gui::Kind::Panel},
    {"newSource/HeroTrialItem.json", kCountdown, gui::Kind::Label},
};

} // namespace challenges::trialTag
