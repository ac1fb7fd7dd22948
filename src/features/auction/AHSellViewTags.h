#pragma once

#include "gui/LaidTag.h"

/// The widgets of the sell page. Each slot's card in the strip is tagged with the slot's number, 1 to 6.
namespace auction::sell::tag {

constexpr gui::Tag kSlots{1000};
constexpr auto kSlotTime = "slotTime";
constexpr auto kSlotName = "slotName";
constexpr auto kOffSell = "offSell";

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/AHSellView.json", kSlots, gui::Kind::Scroll},
};

} // namespace auction::sell::tag
