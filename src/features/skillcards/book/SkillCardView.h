#pragma once

#include <map>

#include "player/SkillCardBook.h"
#include "widgets/MyPanel.h"

namespace widgets {
class MyPageWidget;
}

namespace skillcards {

class SkillCards;

/// The skill-card book: every card held and every playable card still missing, eight to a page.
class SkillCardView : public widgets::MyPanel {
public:
    SkillCardView(engine::Engine& engine, SkillCards& cards);

    /// Rebuilds, sorts and pages the list, staying on the current page where it still exists.
    void initData();
    void refreshPatchFun() { initData(); }
    /// The red dots of the cards on the current page.
    void updateRedSpot();
    void showPage(int page);

    /// The card of an entry on the current page, which a tap opens.
    gui::Ref<gui::Widget> card(player::Id id) const;
    gui::Ref<gui::Widget> tile(player::Id id) const;
    int currentPage() const;

protected:
    void entered() override;

private:
    void initPatchFun(gui::Widget& view);
    void hidePatchFun();
    void initPage(int page);
    gui::Ref<gui::Widget> createSkillPatchItem(const player::SkillCardBookInfo& entry);
    void compose(player::Id id);

    SkillCards& m_cards;
    gui::Ref<widgets::MyPageWidget> m_pagewidget;
    gui::Ref<gui::Widget> m_skillRoot;
    std::map<player::Id, gui::Ref<gui::Widget>> itemdata;
};

} // namespace skillcards
