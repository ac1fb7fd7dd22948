/*
 * Fixes the numbers by which the store's code finds its widgets and records where each one is laid
 * out. The constants are grouped by view, and kLaidTags then ties every one of them to its layout
 * file and the kind of widget it must be. A number means something only together with its layout,
 * so a constant, its table row and the widget in the layout have to change together.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the store panel, its buy popup, its renewal question and its sell panel. Those of a goods are the
/// goods row's, widgets/rows/GoodsRowTags.h.
namespace inventory::tag::store {

// The store panel
constexpr gui::Tag kStoreTitle{2945};
constexpr gui::Tag kStoreDiamonds{2953};
constexpr gui::Tag kStoreCurrency{2954};
constexpr gui::Tag kStoreCurrencyIcon{2952};
constexpr gui::Tag kStoreTimeCaption{2946};
constexpr gui::Tag kStoreTime{2947};
constexpr gui::Tag kStoreRefresh{2948};
constexpr gui::Tag kStoreGoods{2974};

// The buy popup
constexpr gui::Tag kBuyName{3034};
constexpr gui::Tag kBuyNote{3040};
constexpr gui::Tag kBuyIcon{3036};
constexpr gui::Tag kBuyAmount{3042};
constexpr gui::Tag kBuyPriceIcon{3045};
constexpr gui::Tag kBuyPrice{3046};
constexpr gui::Tag kBuyOwned{3038};
constexpr gui::Tag kBuy{3047};

// The renewal question

// The sell panel
constexpr gui::Tag kSellStrip{3780};
constexpr gui::Tag kSellGold{3784};
constexpr gui::Tag kSellDiamonds{3786};
constexpr gui::Tag kSellConfirm{3783};
constexpr gui::Tag kSellClose{3778};

// Has one row for each constant above, twenty-one in all: eight of the store panel, eight of the
// buy popup and five of the sell panel. A new constant needs its row here as well, with the kind
// the layout gives it; kStoreCurrency, for example, is a Label while the icon beside it is a
// Panel.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/shopView.json", kStoreTitle, gui::Kind::Label},
    {"newSource/shopView.json", kStoreDiamonds, gui::Kind::Label},
    {"newSource/shopView.json", kStoreCurrency, gui::Kind::Label},
    {"newSource/shopView.json", kStoreCurrencyIcon, gui::Kind::Panel},
    {"newSource/shopView.json", kStoreTimeCaption, gui::Kind::Label},
    {"newSource/shopView.json", kStoreTime, gui::Kind::Label},
    {"newSource/shopView.json", kStoreRefresh, gui::Kind::Button},
    {"newSource/shopView.json", kStoreGoods, gui::Kind::Panel},
    {"newSource/buyView.json", kBuyName, gui::Kind::Label},
    {"newSource/buyView.json", kBuyNote, gui::Kind::Label},
    {"newSource/buyView.json", kBuyIcon, gui::Kind::Panel},
    {"newSource/buyView.json", kBuyAmount, gui::Kind::Label},
    {"newSource/buyView.json", kBuyPriceIcon, gui::Kind::Panel},
    {"newSource/buyView.json", kBuyPrice, gui::Kind::Label},
    {"newSource/buyView.json", kBuyOwned, gui::Kind::Label},
    {"newSource/buyView.json", kBuy, gui::Kind::Button},
    {"newSource/saleUselessView.json", kSellStrip, gui::Kind::Scroll},
    {"newSource/saleUselessView.json", kSellGold, gui::Kind::Label},
    {"newSource/saleUselessView.json", kSellDiamonds, gui::Kind::Label},
    {"newSource/saleUselessView.json", kSellConfirm, gui::Kind::Button},
    {"newSource/saleUselessView.json", kSellClose, gui::Kind::Button},
};

} // namespace inventory::tag::store
