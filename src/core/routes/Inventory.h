#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// The bag, the treasure boxes, the stores, the exchange and the card draw.
namespace core::route {

struct Bag {};
struct TreasureBox {};
/// The treasure boxes in the bag, to open one by one.
struct BoxScreen {};
struct CardDraw {};

/// The store panel over the running scene. Its kinds are those of proto::secreStore::StoreType.
struct Store {
    int kind = 1;                ///< 1 is the city's store.
    std::vector<int> titleTexts; ///< The texts of the title, one after the other; none for the kind's usual ones.
    /// How much of the store's currency the player holds; empty for the kind's usual currency.
    std::function<std::int64_t()> currency;
    int currencyAward = 0; ///< The award kind whose icon shows the currency; 0 for the kind's usual one.
};
/// The equipment store of the city's overlay.
struct EquipmentStore {};
/// The merchant who is met while exploring a stage.
struct ExplorationStore {};

/// Diamonds for gold coins, or else for stamina.
struct Exchange {
    bool forGold = true;
};

} // namespace core::route
