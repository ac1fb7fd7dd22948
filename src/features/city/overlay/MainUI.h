#pragma once

#include <functional>
#include <map>

#include "features/city/Doors.h"
#include "features/city/overlay/FoldingButtons.h"
#include "gui/Label.h"
#include "gui/Root.h"

namespace city {

struct NewsBoard;

/// The controls that lie over the city, and their badges. A feature button has the tag of its row in
/// rightBtnDataInfo.
class MainUI : public gui::Root {
public:
    /// `wasDragged` says whether the latest touch turned the city.
    MainUI(engine::Engine& engine, core::Context& context, player::Player& player, NewsBoard& news,
           std::function<bool()> wasDragged);

    FoldingButtons& rightDown() { return m_rightDown; }
    /// The chat window lights this for a message that arrives while it is closed, and clears it when it opens.
    void updatChatRedSpot(bool on);

protected:
    void entered() override;
    void screenResized(engine::Size before) override;

private:
    void addFeatureButtons();
    void bindTempButtons();
    void refresh();
    void upShowUpBottonBtn();
    /// Puts the shown buttons of the right-top column in their slots, from the top.
    void placeColumn();
    void showTempBtn();
    void updateRedSpot();
    void showOnlineAward();
    void showClocks();

    core::Context& m_context;
    player::Player& m_player;
    NewsBoard& m_news;
    Doors m_doors;
    std::function<bool()> m_wasDragged;
    FoldingButtons m_rightDown;
    std::map<int, gui::Ref<gui::Widget>> m_buttons; ///< By function id.
    std::vector<int> m_column;                      ///< The function ids of the top right column, from the top.
    /// Held, so that a ticking countdown is redrawn without a search.
    gui::Ref<gui::Label> m_timingShopTime;
    gui::Ref<gui::Label> m_onlineAwardTime;
};

} // namespace city
