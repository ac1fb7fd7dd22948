#pragma once

#include <map>

#include "core/routes/Inventory.h"
#include "engine/Ref.h"
#include "features/inventory/store/TimingShop.h"
#include "protocol/secreStore.pb.h"

namespace player {
class Player;
struct AwardLine;
} // namespace player
namespace widgets {
class AwardToasts;
}

namespace inventory {

class ShopView;

/// Every kind of store: the panel of the one that is open, the lists that have arrived and the stores' clocks.
class Stores {
public:
    Stores(core::Context& context, player::Player& player, widgets::AwardToasts& toasts, city::NewsBoard& news);

    /// Empty while no store is open.
    engine::Ref<ShopView> panel() const;
    /// The last list of that store; null before the first.
    const proto::secreStore::STCGetSecreStore* productData(int type) const;

    void initFun(int type);
    void trade(int type, std::int64_t instanceId);
    void renew(int type);
    /// Sells every sell-only item. The panel that asks waits for the award.
    void sellUseless(const std::vector<std::pair<int, std::int64_t>>& stacks);
    /// The player closed the sell panel: no sale is awaited any more, also after a refused one.
    void saleGivenUp();

    TimingShop timingShop;

private:
    void create(const core::route::Store& route);
    void revSecreStore(const proto::secreStore::STCGetSecreStore& reply);
    void buySecreStore(const proto::secreStore::STCTrade& reply);
    void lineApplied(const player::AwardLine& line);

    core::Context& m_context;
    player::Player& m_player;
    widgets::AwardToasts& m_toasts;
    std::map<int, proto::secreStore::STCGetSecreStore> m_lists;
    engine::Ref<ShopView> m_panel;
    bool m_sale = false;
    base::Connection m_onLine;
    base::Connection m_onLogout;
    base::Connection m_onConnectionLost;
};

} // namespace inventory
