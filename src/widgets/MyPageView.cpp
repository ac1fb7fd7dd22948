/*
 * Builds all its pages in the constructor, then keeps the scrolled pages, the dots and arrows and
 * the screen's callback in step through m_page. Arrows and dots ask for a page through gotoPage,
 * while the page view reports the page it has come to rest on through pageShown.
 */
#include "widgets/MyPageView.h"

#include <algorithm>

#include "core/Guide.h"
#include "gui/Image.h"

namespace widgets {
namespace {

constexpr PageControls::Arrows kArrows{.gap = 20, .sway = 10};

// Cells run left to right from the top row down, while y grows upward. In 2 rows of 3, cell 4 is
// column 1 of row 1, at 0.5 of the width and 0.25 of the height.
gui::Vec2 placeOf(int cell, const MyPageView::Options& options) {
    if (std::ssize(options.locationArr) == options.rowNum * options.colNum) return options.locationArr[cell];
    const int column = cell % options.colNum;
    const int row = cell / options.colNum;
    return {options.size.width * (column + 0.5f) / options.colNum,
            options.size.height * (1 - (row + 0.5f) / options.rowNum)};
}

void addBackground(gui::Panel& page, const MyPageView::Options& options) {
    if (options.pageBg.empty()) return;
    const auto background = page.add<gui::Image>(options.pageBg);
    background->setAnchor({});
    background->setScale(options.pageBgScale);
}

} // namespace

MyPageView::MyPageView(engine::Engine& engine, core::Guide& guide, Options options)
    : Widget(engine),
      m_guide(guide),
      m_showCurPageFun(options.showCurPageFun),
      m_pageView(add<gui::PageView>(options.size)),
      m_controls(*this, options.size, kArrows, [this](int page) { gotoPage(page); }) {
    // The controls have given this widget its size by now, and the bounds depend on it.
    m_pageView->setPosition(bounds().origin());
    addData(options);
    m_pageView->setTouchable(pageNum() > 0);
    m_pageView->onPageShown([this](int index) { pageShown(index); });
    m_controls.setPageCount(pageNum());
}

void MyPageView::addData(const Options& options) {
    gui::Ref<gui::Panel> page;
    for (int index = 0; index < options.count; ++index) {
        // With 2 rows of 3, child 6 is cell 0 again and opens the second page.
        const int cell = index % (options.rowNum * options.colNum);
        if (cell == 0) {
            page = m_pageView->addPage();
            addBackground(*page, options);
        }
        const auto child = options.childCreateFun(index);
        page->addChild(child);
        child->setPosition(placeOf(cell, options));
    }
}

void MyPageView::entered() {
    Widget::entered();
    showCurPage();
    m_pageView->scrollToPage(m_page, 0);
}

void MyPageView::gotoPage(int index) {
    // Without pages the inner limit is -1, and the outer max still gives 0.
    m_page = std::max(0, std::min(index, pageNum() - 1));
    if (!isRunning()) return;
    m_pageView->scrollToPage(m_page);
    showCurPage();
}

void MyPageView::pageShown(int index) {
    // After gotoPage the index is already stored, so the callback isn't run a second time.
    if (std::exchange(m_page, index) != index) showCurPage();
    m_guide.screenReady();
}

void MyPageView::showCurPage() {
    base::notify(m_showCurPageFun, m_page);
    m_controls.show(m_page);
}

void MyPageView::setLittlePointPos(float distance) {
    m_controls.checkBtnRoot()->setY(bounds().y - distance);
}

} // namespace widgets
