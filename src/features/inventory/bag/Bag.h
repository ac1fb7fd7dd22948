#pragma once

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/inventory/bag/BagEntries.h"

namespace core {
struct Context;
}
namespace player {
class Player;
struct AwardLine;
} // namespace player
namespace proto::arming {
class STCDisArming;
}
namespace widgets {
class AwardToasts;
}

namespace inventory {

class BagPopView;
class ItembagPage;
struct SaleOffer;

/// The bag over the city, its sales and its uses.
class Bag {
public:
    Bag(core::Context& context, player::Player& player, widgets::AwardToasts& toasts);

    /// Empty while the bag is not open.
    engine::Ref<ItembagPage> page() const;
    /// Closes the bag, if it is open.
    void hideFun();

    /// The older popup of one item over the running scene, which sells and uses it as the bag's pane does. The bag
    /// keeps it ready, but nothing in the game opens it.
    void bagPopView(int itemId);
    /// Empty unless it is open.
    engine::Ref<BagPopView> popView() const;

private:
    void create();
    void sell(const SaleOffer& offer, std::int64_t count);
    void lineApplied(const player::AwardLine& line);
    void revSTCDisArming(const proto::arming::STCDisArming& reply);

    core::Context& m_context;
    player::Player& m_player;
    widgets::AwardToasts& m_toasts;
    /// The open bag's; kept while it is closed for the next one to fill.
    BagLists m_lists;
    engine::Ref<ItembagPage> m_page;
    engine::Ref<BagPopView> m_popView;
    base::Connection m_onLine;
};

} // namespace inventory
