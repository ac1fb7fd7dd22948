/*
 * Names by tag the widgets of three layouts: a line of an award, an offer in a shop and a place
 * where an item is found. The table at the end ties each tag to its layout and its kind of widget,
 * and has to agree with the layout files and with the row code that looks the tags up.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the rows of awards, of goods for sale and of the places of the index.
namespace widgets::tag::goodsRows {

constexpr gui::Tag kLineText{3783};
// A panel that is only a holder: the row code adds the picture as its child.
constexpr gui::Tag kLineIcon{3784};
constexpr gui::Tag kGoodsIcon{2955};
// Lies with the count and is resized to the width of its text.
constexpr gui::Tag kGoodsCountPlate{2956};
constexpr gui::Tag kGoodsCount{2958};
constexpr gui::Tag kPriceIcon{2960};
constexpr gui::Tag kPrice{2961};
constexpr gui::Tag kSoldMark{3029};
constexpr gui::Tag kGoodsName{291000};
constexpr gui::Tag kPlaceOpen{680};
constexpr gui::Tag kPlaceName{681};
constexpr gui::Tag kPlaceKind{721};
constexpr gui::Tag kPlaceLocked{722};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/RewardItem.json", kLineText, gui::Kind::Label},
    {"newSource/RewardItem.json", kLineIcon, gui::Kind::Panel},
    {"newSource/shopItem.json", kGoodsIcon, gui::Kind::Image},
    {"newSource/shopItem.json", kGoodsCountPlate, gui::Kind::Image},
    {"newSource/shopItem.json", kGoodsCount, gui::Kind::Label},
    {"newSource/shopItem.json", kPriceIcon, gui::Kind::Panel},
    {"newSource/shopItem.json", kPrice, gui::Kind::Label},
    {"newSource/shopItem.json", kSoldMark, gui::Kind::Image},
    {"newSource/shopItem.json", kGoodsName, gui::Kind::Label},
    {"newSource/indexItem.json", kPlaceOpen, gui::Kind::Image},
    {"newSource/indexItem.json", kPlaceName, gui::Kind::Label},
    {"newSource/indexItem.json", kPlaceKind, gui::Kind::Label},
    {"newSource/indexItem.json", kPlaceLocked, gui::Kind::Image},
};

} // namespace widgets::tag::goodsRows
