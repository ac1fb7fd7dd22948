#pragma once

#include "gui/LaidTag.h"

/// The widgets of the hero book and of its tiles.
namespace heroes::book::tag {

constexpr gui::Tag kPageArea{2788};
constexpr gui::Tag kTileName{2001};
constexpr gui::Tag kTileFragmentBar{2002};
constexpr gui::Tag kTileFragments{2003};
constexpr gui::Tag kTileInFormation{1044};
constexpr gui::Tag kTileGearHint{701};
/// The glow on the fragment bar, which is made when it is wanted.
constexpr gui::Tag kTileGlow{11};

constexpr auto kTileCard = "card";

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/heroPageViewBook.json", kPageArea, gui::Kind::Panel},
    {"newSource/heroBookItem.json", kTileName, gui::Kind::Label},
    {"newSource/heroBookItem.json", kTileFragmentBar, gui::Kind::Bar},
    {"newSource/heroBookItem.json", kTileFragments, gui::Kind::Label},
    {"newSource/heroBookItem.json", kTileInFormation, gui::Kind::Image},
    {"newSource/heroBookItem.json", kTileGearHint, gui::Kind::Image},
};

} // namespace heroes::book::tag
