/*
 * Gives the frame's widgets their lookup keys, numbers for the buttons and the note and strings
 * for the rest.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the auction house's frame.
namespace auction::tag {

constexpr gui::Tag kExit{1000};
constexpr gui::Tag kBuyTab{1001};
constexpr gui::Tag kSellTab{1002};
constexpr gui::Tag kMyBidsTab{1003};
constexpr gui::Tag kBondsNote{2410};
constexpr auto kDiamonds = "diamond_lab";
constexpr auto kBonds = "bonds_lab";
constexpr auto kFrame = "frame";

// Ties each numeric tag above to its layout file and widget kind; the string names aren't listed.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/AHView.json", kExit, gui::Kind::Button},     {"newSource/AHView.json", kBuyTab, gui::Kind::Button},
    {"newSource/AHView.json", kSellTab, gui::Kind::Button},  {"newSource/AHView.json", kMyBidsTab, gui::Kind::Button},
    {"newSource/AHView.json", kBondsNote, gui::Kind::Image},
};

} // namespace auction::tag
