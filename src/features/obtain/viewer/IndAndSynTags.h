#pragma once

#include "gui/LaidTag.h"

/// The widgets of the viewer that tells where a thing is obtained and composes it.
namespace obtain::tag {

constexpr gui::Tag kBottom{688}; ///< Named "1" while it composes, "0" while it goes back.
constexpr gui::Tag kClose{674};
constexpr gui::Tag kMarkerHolder{653};
constexpr gui::Tag kTrail{663};
constexpr gui::Tag kContent{664};
constexpr gui::Tag kTitle{667};
constexpr gui::Tag kNoSource{673};

/// Below the content: the recipe panel, its target and materials (each named by its place from 1), and the list.
constexpr gui::Tag kRecipe{-10};
constexpr gui::Tag kRecipeTarget{-11};
constexpr gui::Tag kSources{-20};
constexpr gui::Tag kMarker{-30};
/// All of the viewer but its shade: what slides beside the tier-up material popup, and what its touches switch.
constexpr auto kPanel = "content";

constexpr auto kLayout = "newSource/IndAndSynView.json";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kBottom, gui::Kind::Button},       {kLayout, kClose, gui::Kind::Button},
    {kLayout, kMarkerHolder, gui::Kind::Widget}, {kLayout, kTrail, gui::Kind::Widget},
    {kLayout, kContent, gui::Kind::Widget},      {kLayout, kTitle, gui::Kind::Label},
    {kLayout, kNoSource, gui::Kind::Label},
};

} // namespace obtain::tag
