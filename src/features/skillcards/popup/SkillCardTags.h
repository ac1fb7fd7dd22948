/*
 * Names the numbers under which the popup's widgets stand in its layout, and pairs them with the
 * layout file and the kind of widget expected there. A number changed in the layout has to change
 * here too.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the popup of one skill card.
namespace skillcards::popup::tag {

constexpr gui::Tag kBackground{3161};
constexpr gui::Tag kUnderCard{3178};
constexpr gui::Tag kIconHolder{4767};
constexpr gui::Tag kName{3747};
constexpr gui::Tag kDescription{3748};
constexpr gui::Tag kFirstBond{700000};
constexpr int kBondLabels = 5;
constexpr gui::Tag kFragmentBar{3766};
constexpr gui::Tag kCountHolder{3770};
/// Composes, copies, or leads to where fragments are found.
constexpr gui::Tag kCompose{3769};
constexpr gui::Tag kTexts{3784};
constexpr gui::Tag kFragmentGroup{3765};
constexpr gui::Tag kGradeUp{3791};
constexpr gui::Tag kStarUp{3792};
/// Made by the popup, in "cardHolder".
constexpr gui::Tag kCard{-100};
constexpr auto kCardHolder = "cardHolder";

constexpr auto kLayout = "newSource/skillCompoundLayer.json";

// A tag added above for a widget of the layout belongs in this table too. kCard is absent because
// the layout does not hold it, and of the bond labels only the first is listed.
constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kBackground, gui::Kind::Image},    {kLayout, kUnderCard, gui::Kind::Image},
    {kLayout, kIconHolder, gui::Kind::Widget},   {kLayout, kName, gui::Kind::Label},
    {kLayout, kDescription, gui::Kind::Label},   {kLayout, kFirstBond, gui::Kind::Label},
    {kLayout, kFragmentBar, gui::Kind::Bar},     {kLayout, kCountHolder, gui::Kind::Widget},
    {kLayout, kCompose, gui::Kind::Button},      {kLayout, kTexts, gui::Kind::Panel},
    {kLayout, kFragmentGroup, gui::Kind::Panel}, {kLayout, kGradeUp, gui::Kind::Button},
    {kLayout, kStarUp, gui::Kind::Button},
};

} // namespace skillcards::popup::tag
