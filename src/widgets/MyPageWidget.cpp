/*
 * Turns pages by number within a range and has the screen clear and refill the content through two
 * callbacks.
 */
#include "widgets/MyPageWidget.h"

namespace widgets {
namespace {

constexpr PageControls::Arrows kArrows{.gap = 10, .sway = 20};

} // namespace

// The controls count from 0: in a range of 5 to 8, their page 2 is number 7.
MyPageWidget::MyPageWidget(engine::Engine& engine, gui::Size size)
    : Widget(engine), m_controls(*this, size, kArrows, [this](int page) { showPage(m_first + page); }) {
    setTouchable(true);
}

void MyPageWidget::setRange(int first, int last) {
    m_first = first;
    m_last = last;
    m_controls.setPageCount(last - first + 1);
}

void MyPageWidget::showPage(int number) {
    if (number == m_index || number < m_first || number > m_last) return;
    m_index = number;
    updatePage();
    showAllBtn();
}

void MyPageWidget::updatePage() {
    base::notify(m_hideFun, m_index);
    base::notify(m_initFun, m_index);
}

} // namespace widgets
