#pragma once

#include "gui/Tag.h"

/// The widgets of the hero book and of its tiles.
namespace heroes::tag {

constexpr gui::Tag kPageArea{2788};
constexpr gui::Tag kTileName{2001};
constexpr gui::Tag kTileFragmentBar{2002};
constexpr gui::Tag kTileFragments{2003};
constexpr gui::Tag kTileInFormation{1044};
constexpr gui::Tag kTileGearHint{701};
constexpr gui::Tag kTileGlow{11};

constexpr auto kTileCard = "card";

} // namespace heroes::tag
