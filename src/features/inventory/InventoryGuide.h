#pragma once

namespace inventory {

class Inventory;

/// What the guides may use of the bag and the stores. Neither screen shuts a touch gate or reports that it is ready:
/// a guide that leads elsewhere only closes them.
namespace guide {

/// Each does nothing when its screen is not open.
void closeBag(Inventory& inventory);
/// With its buy popup.
void closeStore(Inventory& inventory);

} // namespace guide
} // namespace inventory
