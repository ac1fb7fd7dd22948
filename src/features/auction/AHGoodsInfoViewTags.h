/*
 * Gives the code fixed handles for the widgets of the detail's layout, with a table that pairs
 * each numbered tag with the layout's path and the kind of widget expected. The three string names
 * stay out of the table, which holds numbered tags only.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the listing detail.
namespace auction::info::tag {

constexpr gui::Tag kName{1000};
constexpr gui::Tag kBidDiamond{1003};
constexpr gui::Tag kThePriceDiamond{1004};
constexpr gui::Tag kControls{2000};
constexpr gui::Tag kPrice{2001};
constexpr gui::Tag kThePrice{2002};
constexpr gui::Tag kBuyOut{2003};
constexpr gui::Tag kAmount{2004};
constexpr gui::Tag kBid{2005};
constexpr gui::Tag kPricePlate{2008};
constexpr gui::Tag kTime{3001};
constexpr gui::Tag kTimeGroup{3002};
// AHView also hands this button to the back key, so the key closes the detail.
constexpr gui::Tag kClose{3333};
constexpr gui::Tag kRaiseNote{3569};
constexpr gui::Tag kBoard{4000};
constexpr auto kCardPlace = "cardPlace";
constexpr auto kCard = "card";
constexpr auto kDescription = "description";

// AHView.cpp opens only the buy page's tag namespace, so a bare kPath there is the buy layout and
// this one needs its info::tag prefix.
constexpr auto kPath = "newSource/AHGoodsInfoView.json";
constexpr gui::LaidTag kLaidTags[]{
    {kPath, kName, gui::Kind::Label},
    {kPath, kBidDiamond, gui::Kind::Image},
    {kPath, kThePriceDiamond, gui::Kind::Image},
    {kPath, kControls, gui::Kind::Widget},
    {kPath, kPrice, gui::Kind::Label},
    {kPath, kThePrice, gui::Kind::Label},
    {kPath, kBuyOut, gui::Kind::Button},
    {kPath, kAmount, gui::Kind::TextField},
    {kPath, kBid, gui::Kind::Button},
    {kPath, kPricePlate, gui::Kind::Image},
    {kPath, kTime, gui::Kind::Label},
    {kPath, kTimeGroup, gui::Kind::Widget},
    {kPath, kClose, gui::Kind::Button},
    {kPath, kRaiseNote, gui::Kind::Label},
    {kPath, kBoard, gui::Kind::Image},
};

} // namespace auction::info::tag
