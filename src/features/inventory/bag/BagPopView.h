#pragma once

#include <functional>

#include "features/inventory/bag/BackpackItemSaleView.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace inventory {

/// The older popup of one item: what it is and how many are held, a field for how many to sell, and its use.
class BagPopView : public widgets::Popup {
public:
    /// `sell` gets the offer and the count typed, kept within what is held.
    BagPopView(engine::Engine& engine, core::Context& context, player::Player& player, int itemId,
               std::function<void(const SaleOffer&, std::int64_t)> sell);

    int itemId() const { return m_offer.templateId; }
    /// The count typed, at least 1 and at most what is held.
    std::int64_t typedCount() const;
    /// Shows the count held after an item line; closes when none is left.
    void updata();

private:
    core::Context& m_context;
    player::Player& m_player;
    SaleOffer m_offer;
};

} // namespace inventory
