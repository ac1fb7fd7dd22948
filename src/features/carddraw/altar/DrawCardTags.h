#pragma once

#include "gui/LaidTag.h"

/// The widgets of the altar.
namespace carddraw::tag {

constexpr gui::Tag kAnchor{259};
constexpr gui::Tag kAltarGroup{90002};
constexpr gui::Tag kResultDecoration{4999};
/// Its name holds the view: "0" the altar, "1" the result.
constexpr gui::Tag kClose{5000};
/// The books of `gold_one`, `gold_ten`, `diamond_one` and `diamond_ten`; their names hold their kinds.
constexpr gui::Tag kGoldOne{5001};
constexpr gui::Tag kGoldTen{5002};
constexpr gui::Tag kDiamondOne{5003};
constexpr gui::Tag kDiamondTen{5004};
/// The price boards of the four books, in the same order, each holding its price label.
constexpr gui::Tag kGoldOneBoard{6001};
constexpr gui::Tag kGoldTenBoard{6002};
constexpr gui::Tag kDiamondOneBoard{6003};
constexpr gui::Tag kDiamondTenBoard{6004};
constexpr gui::Tag kPrice{319};
constexpr gui::Tag kGoldFreeTime{329};
constexpr gui::Tag kDiamondFreeTime{332};
constexpr gui::Tag kCountHint{-3320};
/// The player's gold coins, which the exchange writes.
constexpr gui::Tag kGold{4155};

/// Made by the altar: the OK button, the altar's armature, the light column and the reveal's layers.
constexpr gui::Tag kOk{-5100};
constexpr gui::Tag kAltar{-5101};
constexpr gui::Tag kLightColumn{-5102};
constexpr gui::Tag kResting{-5103};
constexpr gui::Tag kFlying{-5104};
constexpr gui::Tag kClipBand{11};
/// A prize's icon in the reveal, and its name label.
constexpr gui::Tag kPrize{-5110};
constexpr auto kPrizeName = "lab";
/// The card that rises for a whole hero or skill card, and its name.
constexpr gui::Tag kLargeCard{-5120};
constexpr gui::Tag kCardName{-5121};

constexpr auto kLayout = "newSource/DrawCardView.json";
/// The close button's picture, given again at each draw and each return to the books.
constexpr auto kClosePicture = "newSource/newSource/commonBtn/newBtn__1/btn_type_1.png";

constexpr gui::LaidTag kLaidTags[]{
    {kLayout, kAnchor, gui::Kind::Widget},           {kLayout, kAltarGroup, gui::Kind::Widget},
    {kLayout, kResultDecoration, gui::Kind::Widget}, {kLayout, kClose, gui::Kind::Button},
    {kLayout, kGoldOne, gui::Kind::Button},          {kLayout, kGoldTen, gui::Kind::Button},
    {kLayout, kDiamondOne, gui::Kind::Button},       {kLayout, kDiamondTen, gui::Kind::Button},
    {kLayout, kGoldOneBoard, gui::Kind::Image},      {kLayout, kGoldTenBoard, gui::Kind::Image},
    {kLayout, kDiamondOneBoard, gui::Kind::Image},   {kLayout, kDiamondTenBoard, gui::Kind::Image},
    {kLayout, kGoldFreeTime, gui::Kind::Label},      {kLayout, kDiamondFreeTime, gui::Kind::Label},
    {kLayout, kCountHint, gui::Kind::Label},         {kLayout, kGold, gui::Kind::Label},
};

} // namespace carddraw::tag
