#pragma once

#include <functional>
#include <optional>

#include "engine/armature/Armature.h"
#include "features/inventory/bag/BackpackItemSaleView.h"
#include "features/inventory/bag/BagEntries.h"
#include "features/inventory/bag/ItembagPageInfo.h"
#include "gui/Root.h"
#include "gui/Tag.h"

namespace core {
struct Context;
}
namespace gui {
class RowList;
}
namespace player {
class Player;
}

namespace inventory {

/// The bag: under three tabs, a grid of the items and the unworn equipment, and the detail pane of the cell tapped
/// last. The grid makes the cells of the lines in view only, and fills them again as they scroll. All it holds goes
/// with it when it leaves the scene.
class ItembagPage : public gui::Root {
public:
    /// Sends the sale and marks it as one.
    using Sell = std::function<void(const SaleOffer& offer, std::int64_t count)>;

    /// Makes the lists again in `lists`, which must outlast it. `saleCancelled` unmarks a sale the player gave up.
    ItembagPage(engine::Engine& engine, core::Context& context, player::Player& player, BagLists& lists, Sell sell,
                std::function<void()> saleCancelled);

    /// Makes the lists again from the player's state and draws the selected tab from the first row.
    void reload();
    /// The lists as last made.
    const BagLists& lists() const { return m_lists; }
    gui::Tag curTag() const { return m_curTag; }
    ItembagPageInfo& pane() { return *m_pane; }
    engine::Ref<BackpackItemSaleView> saleView() const;
    /// A sale has been booked: the bag is made again, the pane leaves and the popup closes.
    void afterSale();
    /// The cell of that template in the grid as drawn now; empty when there is none.
    gui::Ref<gui::Widget> cellOf(int templateId) const;
    /// Scrolls the grid to the first cell of that template and gives it; empty when the tab doesn't list it.
    gui::Ref<gui::Widget> revealCell(int templateId);
    const std::vector<BagEntry>& curItemData() const { return *m_curItemData; }

private:
    void loadData();
    void refresh(gui::Tag tab, bool force = false);
    void BtnState(gui::Tag tab);
    void addItem(gui::Widget& cell, const BagEntry& entry);
    void click(const BagEntry& entry, const gui::Ref<gui::Widget>& cell);
    void counted(int itemId, std::int64_t count);
    const std::vector<BagEntry>& listOf(gui::Tag tab) const;

    core::Context& m_context;
    player::Player& m_player;
    Sell m_sell;
    std::function<void()> m_saleCancelled;
    BagLists& m_lists;
    const std::vector<BagEntry>* m_curItemData = &m_lists.all;
    gui::Tag m_curTag{0};
    gui::Ref<gui::RowList> m_scroll;
    gui::Ref<engine::Armature> m_focusSp;
    std::optional<ItembagPageInfo> m_pane;
    engine::Ref<BackpackItemSaleView> m_saleView;
};

} // namespace inventory
