#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "gui/Widget.h"

namespace widgets {

class MyPageWidget;

/// The pages of a book of cards, the hero book's and the skill-card book's: eight tiles to a page in two rows of four,
/// under a pager with small arrows. The tiles of the current page are kept by the id of their entry.
class BookPages {
public:
    static constexpr int kTilesPerPage = 8;

    /// Makes the tile of the entry at that place of the list.
    using TileMaker = std::function<std::pair<std::int64_t, gui::Ref<gui::Widget>>(int place)>;

    /// The pager goes into the page area; `drawn` runs after every page that it draws.
    void build(gui::Widget& area, TileMaker makeTile, std::function<void()> drawn);
    void clear();
    bool isBuilt() const { return static_cast<bool>(m_pager); }

    /// Sets the number of entries, keeping the current page where it still exists and showing the first otherwise.
    void setCount(int entries);
    void showPage(int page);
    void updatePage();
    /// 0 before a page has been shown.
    int currentPage() const;
    /// The page, from 1, that holds the entry at that place of the list, from 0.
    static int pageOfPlace(int place) { return place / kTilesPerPage + 1; }

    const std::map<std::int64_t, gui::Ref<gui::Widget>>& tiles() const { return m_tiles; }
    gui::Ref<gui::Widget> tile(std::int64_t id) const;

private:
    void initPage(int page);

    gui::Ref<MyPageWidget> m_pager;
    gui::Ref<gui::Widget> m_root;
    TileMaker m_makeTile;
    std::function<void()> m_drawn;
    int m_count = 0;
    std::map<std::int64_t, gui::Ref<gui::Widget>> m_tiles;
};

/// The red dot near the top right corner of a card's frame, made when it is first lit.
void setBookDot(gui::Widget& frame, bool lit);
/// Particles on a bar, made once while wanted and removed when not.
void setBarParticles(gui::Widget& bar, gui::Tag tag, std::string_view path, bool wanted);

} // namespace widgets
