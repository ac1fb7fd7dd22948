#pragma once

#include "base/Connection.h"
#include "core/routes/Inventory.h"
#include "gui/Label.h"
#include "protocol/secreStore.pb.h"
#include "tables/Award.h"
#include "widgets/MyPanel.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace inventory {

class Stores;

/// A store: up to seven goods in two rows, the time to the next renewal and what the player holds to pay with.
class ShopView : public widgets::MyPanel {
public:
    ShopView(engine::Engine& engine, core::Context& context, player::Player& player, Stores& stores,
             core::route::Store route);

    int shoptype() const { return m_route.kind; }
    /// A list of this store has arrived.
    void listArrived();
    /// A goods has been bought.
    void traded();
    void fullInfo();
    /// Offers to sell the sell-only items, if there are any.
    void saleUselessView();
    void saleUselessViewClear();
    engine::Ref<widgets::MyPanel> buyView() const;
    engine::Ref<gui::Widget> saleView() const;

private:
    void initView();
    void showTime();
    void showProduct();
    void addGoods(gui::Widget& grid, const proto::secreStore::StoreItemInfo& goods, int index);
    void showBuyView(const proto::secreStore::StoreItemInfo& goods);
    void buyProduct(const proto::secreStore::StoreItemInfo& goods, const tables::Award& price);
    void refresh();
    std::string goodsName(const proto::secreStore::StoreItem& commodity, engine::Color& color) const;
    std::int64_t owned(const proto::secreStore::StoreItem& commodity) const;

    core::Context& m_context;
    player::Player& m_player;
    Stores& m_stores;
    core::route::Store m_route;
    engine::Ref<widgets::MyPanel> m_buyView;
    engine::Ref<gui::Widget> m_saleView;
    gui::Ref<gui::Label> m_timeCaption;
    gui::Ref<gui::Label> m_time;
    base::Connection m_timeId;
    std::int64_t m_shownSeconds = -2; ///< Of the labels; -1 while the mysterious store is shut.
};

} // namespace inventory
