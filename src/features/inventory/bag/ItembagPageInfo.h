#pragma once

#include <functional>

#include "features/inventory/bag/BackpackItemSaleView.h"
#include "features/inventory/bag/BagEntries.h"
#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace inventory {

/// The detail pane of the bag, on its left, the window stepping right to make room: the entry tapped last, with its use
/// and sell buttons. Hidden off screen until the first tap.
class ItembagPageInfo {
public:
    struct Actions {
        std::function<void(SaleOffer)> sell;
        /// The pane's item has run out.
        std::function<void()> ranOut;
        /// Some of it is left after a use.
        std::function<void(int itemId, std::int64_t count)> counted;
    };

    ItembagPageInfo(core::Context& context, player::Player& player, gui::Widget& bag, Actions actions);

    void show(const BagEntry& entry);
    /// Back off screen at once.
    void hide();
    /// An item line has been applied. After a use of the pane's own item, shows the count that is left.
    void updata(int itemId);

    bool isMove() const { return m_isMove; }
    bool use() const { return m_use; }
    int itemId() const { return m_itemId; }
    std::int64_t count() const { return m_count; }
    std::int64_t gold() const { return m_gold; }
    gui::Ref<gui::Widget> view() const { return m_view; }

private:
    void showArming(const BagEntry& entry);
    void showItem(const BagEntry& entry);
    /// Centres a lone button; two stand side by side.
    void placeButtons(bool sell, bool use);
    void useOrCompose();

    core::Context& m_context;
    player::Player& m_player;
    Actions m_actions;
    gui::Ref<gui::Widget> m_view;
    /// The bag's window, which steps aside for the pane.
    gui::Ref<gui::Widget> m_window;
    float m_windowX = 0;
    float m_shownX = 0;
    bool m_isMove = false;
    int m_itemId = 0;
    bool m_isArming = false;
    bool m_isCompound = false;
    std::int64_t m_count = 0;
    std::int64_t m_gold = 0;
    bool m_use = false;
    SaleOffer m_offer;
};

} // namespace inventory
