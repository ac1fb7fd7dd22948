/*
 * Gives names to the numbers by which the bag's code finds its widgets in the JSON layouts,
 * grouped by the screen that uses them. ItembagPage and ItembagPageInfo pass these tags to get()
 * and setTextOf(), so a number here must agree with the one in the layout. The table at the end
 * pairs tags with the layout that holds them and the kind of widget expected there.
 */
#pragma once

#include "gui/LaidTag.h"

/// The widgets of the bag, its detail pane and its sale popup.
namespace inventory::tag::bag {

// The bag
constexpr gui::Tag kGridFrame{3663};
// A widget name rather than a numbered tag, and so without an entry in kLaidTags. ItembagPage puts
// its scrolling grid inside this widget.
constexpr auto kGridPlace = "node";
// Also the tab the bag opens on; listOf() gives its list for a tag it doesn't know.
constexpr gui::Tag kAllTab{3666};
constexpr gui::Tag kEquipmentTab{3667};
constexpr gui::Tag kItemsTab{3669};
constexpr gui::Tag kClose{3670};
/// Of a cell.
constexpr gui::Tag kCellHolder{3674};

// The detail pane
constexpr gui::Tag kPicture{3677};
constexpr gui::Tag kName{3678};
constexpr gui::Tag kOwned{3750};
constexpr gui::Tag kLevelNeeded{3472};
constexpr gui::Tag kClass{3473};
// Holds the bonus lines of a piece of equipment; for a plain item the pane writes the item's name
// here.
constexpr gui::Tag kAttributes{3691};
constexpr gui::Tag kDescription{3690};
constexpr gui::Tag kUnitPrice{3687};
// Shown and hidden together with kUnitPrice: an item that can't be sold shows neither.
constexpr gui::Tag kPriceCaption{3683};
constexpr gui::Tag kSell{3682};
// Its caption changes with the item, and equipment hides it.
constexpr gui::Tag kUse{3729};

// The sale popup
constexpr gui::Tag kSalePicture{3695};
constexpr gui::Tag kSaleName{3696};
constexpr gui::Tag kSaleOwned{3753};
constexpr gui::Tag kSaleUnitPrice{3702};
constexpr gui::Tag kSaleChosen{3708};
constexpr gui::Tag kSaleTotal{3710};
constexpr gui::Tag kSaleMinus{3705};
constexpr gui::Tag kSalePlus{3706};
constexpr gui::Tag kSaleMaximum{3707};
constexpr gui::Tag kSaleConfirm{3686};
constexpr gui::Tag kSaleCancel{3754};

// The older item popup
constexpr gui::Tag kPopClose{52020};
constexpr gui::Tag kPopPicture{52021};
constexpr gui::Tag kPopName{52022};
constexpr gui::Tag kPopOwned{52023};
constexpr gui::Tag kPopPrice{52024};
constexpr gui::Tag kPopNote{52025};
constexpr gui::Tag kPopCountHolder{52026};
// Has no entry in kLaidTags, unlike the other tags of this popup.
constexpr gui::Tag kPopCount{52027};
constexpr gui::Tag kPopSell{52028};
constexpr gui::Tag kPopUse{52029};

// A tag added above needs its own line here, or the table won't cover it. The kind has to match
// the type asked of get(): the pane takes kName as a gui::Label and kPicture as a gui::Image.
constexpr gui::LaidTag kLaidTags[]{
    {"newSource/backpackView.json", kGridFrame, gui::Kind::Image},
    {"newSource/backpackView.json", kAllTab, gui::Kind::Button},
    {"newSource/backpackView.json", kEquipmentTab, gui::Kind::Button},
    {"newSource/backpackView.json", kItemsTab, gui::Kind::Button},
    {"newSource/backpackView.json", kClose, gui::Kind::Button},
    {"newSource/backpackItem.json", kCellHolder, gui::Kind::Image},
    {"newSource/backpackItemInfo.json", kPicture, gui::Kind::Image},
    {"newSource/backpackItemInfo.json", kName, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kOwned, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kLevelNeeded, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kClass, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kAttributes, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kDescription, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kUnitPrice, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kPriceCaption, gui::Kind::Label},
    {"newSource/backpackItemInfo.json", kSell, gui::Kind::Button},
    {"newSource/backpackItemInfo.json", kUse, gui::Kind::Button},
    {"newSource/backpackItemSale.json", kSalePicture, gui::Kind::Image},
    {"newSource/backpackItemSale.json", kSaleName, gui::Kind::Label},
    {"newSource/backpackItemSale.json", kSaleOwned, gui::Kind::Label},
    {"newSource/backpackItemSale.json", kSaleUnitPrice, gui::Kind::Label},
    {"newSource/backpackItemSale.json", kSaleChosen, gui::Kind::Label},
    {"newSource/backpackItemSale.json", kSaleTotal, gui::Kind::Label},
    {"newSource/backpackItemSale.json", kSaleMinus, gui::Kind::Button},
    {"newSource/backpackItemSale.json", kSalePlus, gui::Kind::Button},
    {"newSource/backpackItemSale.json", kSaleMaximum, gui::Kind::Button},
    {"newSource/backpackItemSale.json", kSaleConfirm, gui::Kind::Button},
    {"newSource/backpackItemSale.json", kSaleCancel, gui::Kind::Button},
    {"newSource/bagPopView.json", kPopClose, gui::Kind::Button},
    {"newSource/bagPopView.json", kPopPicture, gui::Kind::Image},
    {"newSource/bagPopView.json", kPopName, gui::Kind::Label},
    {"newSource/bagPopView.json", kPopOwned, gui::Kind::Label},
    {"newSource/bagPopView.json", kPopPrice, gui::Kind::Label},
    {"newSource/bagPopView.json", kPopNote, gui::Kind::Label},
    {"newSource/bagPopView.json", kPopCountHolder, gui::Kind::Image},
    {"newSource/bagPopView.json", kPopSell, gui::Kind::Button},
    {"newSource/bagPopView.json", kPopUse, gui::Kind::Button},
};

} // namespace inventory::tag::bag
