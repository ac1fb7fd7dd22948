/*
 * Gives the code fixed handles for the widgets of the dialog's layout, with a table that pairs
 * each numbered tag with the layout's path and the kind of widget expected. The chosen card has a
 * string name instead and no entry in the table.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the new-listing dialog.
namespace auction::listing::tag {

constexpr gui::Tag kBack{1000};
constexpr gui::Tag kThePrice{1001};
constexpr gui::Tag kThePriceOk{1002};
constexpr gui::Tag kFloorPrice{1003};
constexpr gui::Tag kFloorPriceOk{1004};
constexpr gui::Tag kTime1{1005};
constexpr gui::Tag kTime2{1006};
constexpr gui::Tag kTime3{1007};
constexpr gui::Tag kStart{1008};
constexpr gui::Tag kTimeMarker{1009};
constexpr gui::Tag kList{1010};
constexpr gui::Tag kCardPlace{1011};
constexpr gui::Tag kPriceCaption{1012};
constexpr gui::Tag kCardName{1013};
constexpr gui::Tag kTitle{2000};
constexpr gui::Tag kPurpleHint{7777};
/// The chosen card, or the blank back, in the card place.
constexpr auto kChosenCard = "chosenCard";

// The buy and detail tags declare a kPath and a kLaidTags too, and kThePrice exists in both this
// namespace and the detail's with different numbers, so keep the namespace prefix wherever several
// of these headers are included.
constexpr auto kPath = "newSource/AHSellItemView.json";
constexpr gui::LaidTag kLaidTags[]{
    {kPath, kBack, gui::Kind::Button},         {kPath, kThePrice, gui::Kind::TextField},
    {kPath, kThePriceOk, gui::Kind::Button},   {kPath, kFloorPrice, gui::Kind::TextField},
    {kPath, kFloorPriceOk, gui::Kind::Button}, {kPath, kTime1, gui::Kind::Button},
    {kPath, kTime2, gui::Kind::Button},        {kPath, kTime3, gui::Kind::Button},
    {kPath, kStart, gui::Kind::Button},        {kPath, kTimeMarker, gui::Kind::Image},
    {kPath, kList, gui::Kind::Scroll},         {kPath, kCardPlace, gui::Kind::Widget},
    {kPath, kPriceCaption, gui::Kind::Label},  {kPath, kCardName, gui::Kind::Label},
    {kPath, kTitle, gui::Kind::Label},         {kPath, kPurpleHint, gui::Kind::Label},
};

} // namespace auction::listing::tag
