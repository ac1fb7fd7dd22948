#pragma once

#include "player/HeroBook.h"
#include "widgets/BookPages.h"
#include "widgets/MyPanel.h"

namespace heroes {

class Heroes;

/// The hero book: every open hero, eight to a page, with what can be done next marked on each.
class HeroPageView : public widgets::MyPanel {
public:
    HeroPageView(engine::Engine& engine, Heroes& heroes);

    /// Redraws the current page after the entries have changed.
    void updatePage();
    /// The hints of the tiles on the current page.
    void updateRedSpot();
    /// Turns to the page that holds the hero; nothing for an unknown id.
    void getHeroIdPage(player::Id id);

    /// The tile of an entry on the current page.
    gui::Ref<gui::Widget> tile(player::Id id) const;
    /// The hero's card on its tile, which a tap opens.
    gui::Ref<gui::Widget> card(player::Id id) const;
    int currentPage() const;

protected:
    void entered() override;

private:
    void initHeroBook(gui::Widget& view);
    gui::Ref<gui::Widget> createHeroBookItem(const player::HeroBookInfo& entry);
    void isShowHero(player::Id id);
    void refreshTile(gui::Widget& tile, const player::HeroBookInfo& entry);
    const player::HeroBookInfo* entryOf(player::Id id) const;

    Heroes& m_heroes;
    widgets::BookPages m_pages;
};

} // namespace heroes
