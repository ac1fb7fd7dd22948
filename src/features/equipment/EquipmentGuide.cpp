/*
 * Hands out the quick-equip popup's own signal by reference, so guides can connect without
 * including the popup.
 */
#include "features/equipment/EquipmentGuide.h"

#include "features/equipment/Equipment.h"
#include "features/equipment/quickequip/OneKeyView.h"

namespace equipment::guide {

base::Signal<>& firstTierAdvanceStarted(Equipment& equipment) {
    return equipment.oneKeyView().firstTierAdvanceStarted;
}

} // namespace equipment::guide
