#pragma once

#include "gui/LaidTag.h"

/// The widgets of the worn equipment popup: the list and the panels of the worn and the chosen piece.
namespace equipment::tag::worn {

constexpr auto kLayout = "newSource/ALLArmingView.json";
constexpr auto kWornLayout = "newSource/wearArmingView.json";
constexpr auto kChosenLayout = "newSource/UseArmingView.json";

/// Closes the popup.
constexpr gui::Tag kShade{4201};
constexpr gui::Tag kListPanel{4202};
/// An icon is named by its piece's id.
constexpr gui::Tag kList{4203};
/// The popup's close button while the list is in; the worn panel's stands for it before.
constexpr gui::Tag kCloseList{4207};

constexpr gui::Tag kWornPanel{4210};
constexpr gui::Tag kWornName{4211};
constexpr gui::Tag kWornIcon{4212};
constexpr gui::Tag kWornLevel{4213};
constexpr gui::Tag kWornInfo{4214};
constexpr gui::Tag kWornNote{4215};
constexpr gui::Tag kChange{4216};
constexpr gui::Tag kTakeOff{4217};
constexpr gui::Tag kStrengthenWorn{4218};
constexpr gui::Tag kCloseWorn{4219};

constexpr gui::Tag kChosenPanel{4220};
constexpr gui::Tag kChosenName{4221};
constexpr gui::Tag kChosenIcon{4222};
constexpr gui::Tag kChosenLevel{4223};
constexpr gui::Tag kChosenInfo{4224};
constexpr gui::Tag kChosenNote{4225};
constexpr gui::Tag kWear{4226};
constexpr gui::Tag kStrengthenChosen{4227};

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kShade, gui::Kind::Panel},
    {kLayout, kListPanel, gui::Kind::Image},
    {kLayout, kList, gui::Kind::Scroll},
    {kLayout, kCloseList, gui::Kind::Button},
    {kWornLayout, kWornPanel, gui::Kind::Image},
    {kWornLayout, kWornName, gui::Kind::Label},
    {kWornLayout, kWornIcon, gui::Kind::Panel},
    {kWornLayout, kWornLevel, gui::Kind::Label},
    {kWornLayout, kWornInfo, gui::Kind::Label},
    {kWornLayout, kWornNote, gui::Kind::Label},
    {kWornLayout, kChange, gui::Kind::Button},
    {kWornLayout, kTakeOff, gui::Kind::Button},
    {kWornLayout, kStrengthenWorn, gui::Kind::Button},
    {kWornLayout, kCloseWorn, gui::Kind::Button},
    {kChosenLayout, kChosenPanel, gui::Kind::Image},
    {kChosenLayout, kChosenName, gui::Kind::Label},
    {kChosenLayout, kChosenIcon, gui::Kind::Panel},
    {kChosenLayout, kChosenLevel, gui::Kind::Label},
    {kChosenLayout, kChosenInfo, gui::Kind::Label},
    {kChosenLayout, kChosenNote, gui::Kind::Label},
    {kChosenLayout, kWear, gui::Kind::Button},
    {kChosenLayout, kStrengthenChosen, gui::Kind::Button},
};

} // namespace equipment::tag::worn
