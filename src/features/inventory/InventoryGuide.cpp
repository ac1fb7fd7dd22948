/*
 * Closes the bag or the store panel on a guide's behalf, passing over a store that is not open.
 */
#include "features/inventory/InventoryGuide.h"

#include "features/inventory/Inventory.h"
#include "features/inventory/store/ShopView.h"

namespace inventory::guide {

void closeBag(Inventory& inventory) {
    inventory.bag.hideFun();
}

void closeStore(Inventory& inventory) {
    if (const auto panel = inventory.stores.panel()) panel->removeFromParent();
}

} // namespace inventory::guide
