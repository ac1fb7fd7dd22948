#pragma once

#include "gui/LaidTag.h"

/// The widgets of the expedition's screen, which is laid out as the stage screen is, and of its two panels.
namespace challenges::expeditionTag {

constexpr gui::Tag kBackdrop{3701};
constexpr gui::Tag kRefresh{3703};
constexpr gui::Tag kAdvance{3704};
constexpr gui::Tag kBack{3705};
constexpr gui::Tag kStore{3706};
constexpr gui::Tag kTitleBar{3707};
constexpr gui::Tag kTitle{3708};
constexpr gui::Tag kCardSlot{3710};
constexpr gui::Tag kRulesHolder{4116};

constexpr auto kCard = "npcCard";
constexpr auto kRules = "rulesBtn";
constexpr auto kRulesSpot = "rulesSpot";

// The question before a fresh start
constexpr gui::Tag kQuestion{3991};
constexpr gui::Tag kCancel{3988};
constexpr gui::Tag kConfirm{3989};

// The rules
constexpr gui::Tag kRulesTitle{683};
constexpr gui::Tag kRulesText{684};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/PVEPoints.json", kStore, gui::Kind::Button},
    {"newSource/PVEPoints.json", kRefresh, gui::Kind::Button},
    {"newSource/PVEPoints.json", kRulesHolder, gui::Kind::Panel},
    {"newSource/newExchange.json", kQuestion, gui::Kind::Label},
    {"newSource/InstructionsView.json", kRulesTitle, gui::Kind::Label},
    {"newSource/InstructionsView.json", kRulesText, gui::Kind::Label},
};

} // namespace challenges::expeditionTag
