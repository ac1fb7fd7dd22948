#pragma once

#include "gui/LaidTag.h"

/// The widgets of the tier-up screen and of its material popup.
namespace heroes::tierup::tag {

constexpr auto kLayout = "newSource/HeroUpStairsView.json";
/// The frame, on whose top right corner the close button stands.
constexpr auto kFrame = "frame";
constexpr auto kCard = "card";
constexpr auto kUpButton = "UpBtn";
constexpr auto kUpPicture = "btnBg";
/// "btn_0" to "btn_2": the steps taken within the tier's colour band.
constexpr auto kStepMark = "btn_";
constexpr auto kCost = "info_3";
/// Holds the six material holders, named "1" to "6".
constexpr auto kHolders = "0";
/// The turning rings round the card.
constexpr gui::Tag kRings[]{gui::Tag{3966}, gui::Tag{3962}, gui::Tag{3967}, gui::Tag{3968}};
/// Made by the screen: the close button, the level note on the card, a material's marker and count badge.
constexpr gui::Tag kClose{-100};
constexpr gui::Tag kLevelNote{-200};
constexpr gui::Tag kMarker{-300};
constexpr gui::Tag kCount{-400};

constexpr auto kPopupLayout = "newSource/equipwearView.json";
constexpr gui::Tag kPopupClose{676};
constexpr gui::Tag kPieceName{657};
constexpr gui::Tag kPieceIcon{655};
constexpr gui::Tag kPieceAttributes{673};
constexpr gui::Tag kOwned{465};
constexpr gui::Tag kNeededLevel{466};
/// Wears an owned piece, or looks for one; its name is "1" while it belongs on screen.
constexpr gui::Tag kAction{658};
/// The popup's shade, hidden while the viewer stands beside it, and its box, which moves aside.
constexpr auto kPopupShade = "shade";
constexpr auto kPopupContent = "content";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kRings[0], gui::Kind::Image},         {kLayout, kRings[1], gui::Kind::Image},
    {kLayout, kRings[2], gui::Kind::Image},         {kLayout, kRings[3], gui::Kind::Image},
    {kPopupLayout, kPopupClose, gui::Kind::Button}, {kPopupLayout, kPieceName, gui::Kind::Label},
    {kPopupLayout, kPieceIcon, gui::Kind::Widget},  {kPopupLayout, kPieceAttributes, gui::Kind::Label},
    {kPopupLayout, kOwned, gui::Kind::Label},       {kPopupLayout, kNeededLevel, gui::Kind::Label},
    {kPopupLayout, kAction, gui::Kind::Button},
};

} // namespace heroes::tierup::tag
