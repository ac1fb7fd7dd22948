/*
 * Names the tags of the top bar and its diamond breakdown, and lists for each the layout that
 * holds it and the kind of widget it is.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the top bar.
namespace widgets::tag::upView {

constexpr gui::Tag kHead{2830};
constexpr gui::Tag kName{2831};
constexpr gui::Tag kLevel{2832};
constexpr gui::Tag kPower{2471};
constexpr gui::Tag kGold{2834};
constexpr gui::Tag kDiamondIcon{2836};
constexpr gui::Tag kDiamonds{2837};
constexpr gui::Tag kOwnDiamonds{2838};
// The same number as `kDiamonds`, but in the other layout: which label it reaches depends on the
// root it is looked up from.
constexpr gui::Tag kBoundDiamonds{2837};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/upView.json", kHead, gui::Kind::Image},
    {"newSource/upView.json", kName, gui::Kind::Label},
    {"newSource/upView.json", kLevel, gui::Kind::Label},
    {"newSource/upView.json", kPower, gui::Kind::Label},
    {"newSource/upView.json", kGold, gui::Kind::Label},
    {"newSource/upView.json", kDiamondIcon, gui::Kind::Image},
    {"newSource/upView.json", kDiamonds, gui::Kind::Label},
    {"newSource/BondsGoldView.json", kOwnDiamonds, gui::Kind::Label},
    {"newSource/BondsGoldView.json", kBoundDiamonds, gui::Kind::Label},
};

} // namespace widgets::tag::upView
