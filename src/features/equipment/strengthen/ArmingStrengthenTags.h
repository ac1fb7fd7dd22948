/*
 * Gives names to the widgets of one popup layout, so the view can fetch them by tag instead of by
 * raw number. The popup's code pulls this namespace in whole and passes the tags to get and
 * setTextOf. Tags and layout path meet again in the table at the end.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the strengthening popup.
namespace equipment::tag::strengthen {

constexpr auto kLayout = "newSource/ArmingStrengthenView.json";

/// Swallows the touches around the dialog.
constexpr gui::Tag kShade{4301};
constexpr gui::Tag kDialog{4302};
constexpr gui::Tag kPicture{4303};
constexpr gui::Tag kName{4304};
constexpr gui::Tag kNextLevel{4305};
// Emptied and refilled on each redraw with a line per attribute: its value and the gain beside it.
constexpr gui::Tag kOneStepLines{4306};
constexpr gui::Tag kOneStepGold{4307};
constexpr gui::Tag kLevel{4308};
// Gets the same attribute lines, but the values alone, without a gain.
constexpr gui::Tag kFiveStepLines{4309};
constexpr gui::Tag kFiveStepGold{4310};
constexpr gui::Tag kOnce{4311};
constexpr gui::Tag kFiveTimes{4312};
constexpr gui::Tag kHammer{4313};
constexpr gui::Tag kClose{4314};
constexpr gui::Tag kNextLevelNumber{4315};

// Each tag above has one row here, with the kind of widget it stands for.
constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kShade, gui::Kind::Panel},           {kLayout, kDialog, gui::Kind::Image},
    {kLayout, kPicture, gui::Kind::Panel},         {kLayout, kName, gui::Kind::Label},
    {kLayout, kNextLevel, gui::Kind::Label},       {kLayout, kOneStepLines, gui::Kind::Panel},
    {kLayout, kOneStepGold, gui::Kind::Label},     {kLayout, kLevel, gui::Kind::Label},
    {kLayout, kFiveStepLines, gui::Kind::Panel},   {kLayout, kFiveStepGold, gui::Kind::Label},
    {kLayout, kOnce, gui::Kind::Button},           {kLayout, kFiveTimes, gui::Kind::Button},
    {kLayout, kHammer, gui::Kind::Image},          {kLayout, kClose, gui::Kind::Button},
    {kLayout, kNextLevelNumber, gui::Kind::Label},
};

} // namespace equipment::tag::strengthen
