#pragma once

#include "player/SkillCardBook.h"
#include "widgets/BookPages.h"
#include "widgets/MyPanel.h"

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
    gui::Ref<gui::Widget> createSkillPatchItem(const player::SkillCardBookInfo& entry);
    void compose(player::Id id);

    SkillCards& m_cards;
    widgets::BookPages m_pages;
};

} // namespace skillcards
