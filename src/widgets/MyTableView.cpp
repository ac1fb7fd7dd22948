/*
 * Switches between views by tab, each tab having a normal and a pressed button in two separate
 * rows. The tab set holds the buttons and handlers and builds the focused view in the holder; this
 * window places the buttons and passes taps on as tab numbers.
 */
#include "widgets/MyTableView.h"

#include "core/BackKey.h"
#include "gui/Layout.h"

namespace widgets {
namespace {

constexpr gui::Tag kNormalRow{1321};
constexpr gui::Tag kViewHolder{1322};
constexpr gui::Tag kPressedRow{1324};

} // namespace

MyTableView::MyTableView(engine::Engine& engine)
    : Popup(engine, "newSource/MyTableView.json"),
      m_normalRow(get(kNormalRow)),
      m_pressedRow(get(kPressedRow)),
      m_holder(get(kViewHolder)) {
    get(kClose)->onTap([this] { close(); });
    core::backTaps(*this, {get(kClose)});
}

void MyTableView::addView(Tab tab) {
    const auto normal = addTabButton(*m_normalRow, tab.normalBtn);
    const auto pressed = addTabButton(*m_pressedRow, tab.pressBtn);
    const int number =
        m_tabs.add({std::move(tab.view), std::move(tab.initFun), std::move(tab.hideFun), normal, pressed});
    // The tap handler needs the number that adding the tab has just returned.
    normal->onTap([this, number] { setFocusIndex(number); });
}

gui::Ref<gui::Widget> MyTableView::addTabButton(gui::Widget& row, std::string_view layoutPath) {
    const auto button = gui::loadInto(row, layoutPath);
    // The first tab's normal button sets the step for both rows; while the first tab is being
    // built there is none yet, and 0 serves.
    const float step = m_tabs.has(1) ? m_tabs.at(1).normalBtn->size().width : 0;
    // Taking off the bounds' origin makes the anchor irrelevant. With a first button 180 wide, the
    // third starts at 360.
    button->setPosition(gui::Vec2{step * m_tabs.count(), 0} - button->bounds().origin());
    return button;
}

void MyTableView::setTabPosition(const std::vector<int>& openTabs) {
    m_tabs.showButtons(openTabs);
}

void MyTableView::setFocusIndex(int number) {
    if (m_tabs.has(number)) m_tabs.focus(number, *m_holder);
}

void MyTableView::close() {
    m_tabs.hide();
    removeFromParent();
}

} // namespace widgets
