/*
 * Gives compile-time handles to widgets: numeric tags for those with a row in the table at the
 * end, and string names for the rest. Each row pairs a tag with its layout file and the kind of
 * widget, so a tag added or a widget changed in a layout needs its row kept in step.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the stage screen and of the event popup.
namespace campaign::tag {

constexpr gui::Tag kBackdrop{3701};
constexpr gui::Tag kSecondBackdrop{3523};
constexpr gui::Tag kProgressTrack{3518};
constexpr gui::Tag kProgressStrip{303};
constexpr gui::Tag kSweep{3703};
constexpr gui::Tag kAdvance{3704};
constexpr gui::Tag kBack{3705};
constexpr gui::Tag kNameFrame{3707};
constexpr gui::Tag kName{3708};
constexpr gui::Tag kCardHolder{3710};
constexpr gui::Tag kExtras{4116};
constexpr gui::Tag kEventContinue{3738};

constexpr auto kCard = "npcCard";
constexpr auto kSkip = "skipBtn";
constexpr auto kBoss = "pveBossBtn";
constexpr auto kNextStage = "nextStageBtn";

// Eleven rows belong to the stage layout and the last one to the popup's. Every numeric tag above
// has exactly one row.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/PVEPoints.json", kBackdrop, gui::Kind::Image},
    {"newSource/PVEPoints.json", kSecondBackdrop, gui::Kind::Image},
    {"newSource/PVEPoints.json", kProgressTrack, gui::Kind::Image},
    {"newSource/PVEPoints.json", kProgressStrip, gui::Kind::Panel},
    {"newSource/PVEPoints.json", kSweep, gui::Kind::Button},
    {"newSource/PVEPoints.json", kAdvance, gui::Kind::Button},
    {"newSource/PVEPoints.json", kBack, gui::Kind::Button},
    {"newSource/PVEPoints.json", kNameFrame, gui::Kind::Image},
    {"newSource/PVEPoints.json", kName, gui::Kind::Label},
    {"newSource/PVEPoints.json", kCardHolder, gui::Kind::Panel},
    {"newSource/PVEPoints.json", kExtras, gui::Kind::Panel},
    {"newSource/PVETips.json", kEventContinue, gui::Kind::Panel},
};

} // namespace campaign::tag
