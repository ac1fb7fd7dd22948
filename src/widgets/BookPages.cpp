/*
 * Shows a list as pages of tiles. The pager calls initPage for a page, which empties a shared
 * root, asks the owner's maker for the tile of each place and files the tiles by id. Nothing is
 * drawn until build has run, and setCount then gives the number of entries and settles which page
 * is shown. After clear the paging calls do nothing until the next build. Two free functions keep
 * a card's dot and a bar's particles in step with a flag.
 */
#include "widgets/BookPages.h"

#include <algorithm>

#include "engine/particles/Particles.h"
#include "widgets/Decorations.h"
#include "widgets/MyPageWidget.h"

namespace widgets {
namespace {

constexpr gui::Size kPageSize{805, 475};
constexpr gui::Size kCellSize{190, 234};
constexpr int kColumns = 4;
constexpr float kArrowScale = 0.8f;

// Places are offsets around the root's origin: index 5 is column 1 of row 1, which gives (-0.5 *
// 190, -0.5 * 234) = (-95, -117).
gui::Vec2 cellPosition(int index) {
    const int column = index % kColumns, row = index / kColumns;
    return {(column - (kColumns - 1) / 2.f) * kCellSize.width, (0.5f - row) * kCellSize.height};
}

} // namespace

void BookPages::build(gui::Widget& area, TileMaker makeTile, std::function<void()> drawn) {
    m_makeTile = std::move(makeTile);
    m_drawn = std::move(drawn);
    m_pager = area.add<MyPageWidget>(kPageSize);
    // The arrows keep the pager's places beside the page: further in they would cover the outer tiles.
    for (const auto& arrow : {m_pager->controls().leftBtn(), m_pager->controls().rightBtn()})
        arrow->setScale(kArrowScale);
    // Tiles get a root of their own, so that initPage can remove all its children without touching
    // the pager's arrows.
    m_root = m_pager->add<gui::Widget>();
    m_pager->setinitFun([this](int page) { initPage(page); });
}

// Lets go of the handles and leaves the widgets where they are in the area.
void BookPages::clear() {
    m_root = nullptr;
    m_pager = nullptr;
    m_tiles.clear();
}

void BookPages::setCount(int entries) {
    if (!m_pager) return;
    // Stored before the pager is told to draw, because initPage ends its loop at this count.
    m_count = entries;
    // Rounds up: 17 entries give (17 + 7) / 8 = 3 pages.
    const int last = (entries + kTilesPerPage - 1) / kTilesPerPage;
    m_pager->setRange(1, last);
    const int page = m_pager->index();
    if (page < 1) return m_pager->showPage(1);
    // When the list has shrunk below the current page, the new last page is shown.
    if (page > last) return m_pager->showPage(last);
    m_pager->updatePage();
    m_pager->showAllBtn();
}

void BookPages::showPage(int page) {
    if (m_pager) m_pager->showPage(page);
}

void BookPages::updatePage() {
    if (m_pager) m_pager->updatePage();
}

int BookPages::currentPage() const {
    return m_pager ? m_pager->index() : 0;
}

gui::Ref<gui::Widget> BookPages::tile(std::int64_t id) const {
    const auto found = m_tiles.find(id);
    return found == m_tiles.end() ? nullptr : found->second;
}

void BookPages::initPage(int page) {
    if (!m_root) return;
    m_tiles.clear();
    m_root->removeAllChildren();
    // Pages count from 1 and places from 0: page 3 starts at place 16, and with 17 entries it
    // holds that one tile.
    const int first = (page - 1) * kTilesPerPage;
    for (int place = first; place < std::min(first + kTilesPerPage, m_count); ++place) {
        const auto [id, tile] = m_makeTile(place);
        tile->setPosition(cellPosition(place - first));
        m_root->addChild(tile);
        // If two entries of a page share an id, both are drawn but the later one is found by
        // tile().
        m_tiles[id] = tile;
    }
    if (m_drawn) m_drawn();
}

void setBookDot(gui::Widget& frame, bool lit) {
    if (!lit && !frame.find(kRedSpot)) return;
    const auto dot = createRedSpot(frame);
    dot->setScale(2);
    dot->setPosition(frame.size().width / 2 - 24, frame.size().height / 2 - 24);
    dot->setVisible(lit);
}

// The tag is how an earlier effect is recognised, so no other child of the bar may use it.
// Repeated calls with the same flag change nothing, and a new path has no effect while particles
// are still there.
void setBarParticles(gui::Widget& bar, gui::Tag tag, std::string_view path, bool wanted) {
    const auto existing = bar.childByTag(tag);
    if (wanted && !existing) {
        const auto particles = bar.add<engine::Particles>(path);
        particles->setTag(tag);
        particles->setPosition(bar.bounds().center());
    } else if (!wanted && existing) {
        existing->removeFromParent();
    }
}

} // namespace widgets
