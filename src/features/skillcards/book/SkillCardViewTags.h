#pragma once

#include "gui/LaidTag.h"

/// The widgets of the skill-card book, which shares its frame and tiles with the hero book.
namespace skillcards::book::tag {

constexpr gui::Tag kPageArea{2788};
constexpr gui::Tag kTileName{2001};
constexpr gui::Tag kTileFragmentBar{2002};
constexpr gui::Tag kTileFragments{2003};
constexpr gui::Tag kTileInCase{1044};
/// Made when wanted, on the fragment bar: the sparks of a full bar and the glow of a card ready to grow.
constexpr gui::Tag kTileSparks{10};
constexpr gui::Tag kTileGlow{11};

constexpr auto kTileCard = "card";
constexpr auto kTitle = "title";

constexpr auto kLayout = "newSource/heroPageViewBook.json";
constexpr auto kTileLayout = "newSource/heroBookItem.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kPageArea, gui::Kind::Panel},          {kTileLayout, kTileName, gui::Kind::Label},
    {kTileLayout, kTileFragmentBar, gui::Kind::Bar}, {kTileLayout, kTileFragments, gui::Kind::Label},
    {kTileLayout, kTileInCase, gui::Kind::Image},
};

} // namespace skillcards::book::tag
