#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "player/Records.h"
#include "widgets/Popup.h"

namespace core {
struct Context;
}

namespace inventory {

/// What the sale popup offers.
struct SaleOffer {
    int templateId = 0;
    std::string name;
    std::string picture;
    std::int64_t count = 1; ///< Owned; a piece is sold whole.
    std::int64_t unitPrice = 0;
    player::Id pieceId = 0; ///< 0 for an item.
    engine::Color color;
    int quality = 0;
    bool isCompound = false; ///< Shown as a fragment.
    int grade = 0;           ///< A piece's strengthening level.
};

/// How many of an item to sell, or whether to sell a piece. It stays open, waiting, once confirmed.
class BackpackItemSaleView : public widgets::Popup {
public:
    /// `sell` gets the chosen count; `cancelled` runs when the player closes the popup, also after a refused sale.
    BackpackItemSaleView(engine::Engine& engine, core::Context& context, SaleOffer offer,
                         std::function<void(std::int64_t)> sell, std::function<void()> cancelled);

    const SaleOffer& offer() const { return m_offer; }
    std::int64_t chosen() const { return m_chosen; }

private:
    void init();
    void choose(std::int64_t count);

    core::Context& m_context;
    SaleOffer m_offer;
    std::int64_t m_chosen = 1;
};

} // namespace inventory
