#pragma once

#include "gui/LaidTag.h"

/// The widgets of the exchange of diamonds for gold coins or stamina.
namespace inventory::tag::exchange {

constexpr gui::Tag kTitle{3597};
constexpr gui::Tag kPrice{3612};
constexpr gui::Tag kYield{3610};
constexpr gui::Tag kUses{3611};
constexpr gui::Tag kBuy{3989};

constexpr gui::LaidTag kLaidTags[]{
    {"newSource/newExchangeView.json", kTitle, gui::Kind::Label},
    {"newSource/newExchangeView.json", kPrice, gui::Kind::Label},
    {"newSource/newExchangeView.json", kYield, gui::Kind::Panel},
    {"newSource/newExchangeView.json", kUses, gui::Kind::Label},
    {"newSource/newExchangeView.json", kBuy, gui::Kind::Button},
};

} // namespace inventory::tag::exchange
