/*
 * Keeps the tabs' buttons in step with the focus and swaps the view. A focus change runs the old
 * tab's hide function, removes its view, loads the new one, then runs `arrange` and the init
 * function on it.
 */
#include "widgets/TabSet.h"

#include <algorithm>

#include "gui/Layout.h"

namespace widgets {

int TabSet::add(Tab tab) {
    if (tab.normalBtn) {
        // Taken before the tab is stored, hence the + 1: the first tab gets 1.
        tab.normalBtn->setTag(count() + 1);
        tab.normalBtn->setVisible(false);
        tab.pressBtn->setVisible(false);
    }
    m_tabs.push_back(std::move(tab));
    return count();
}

void TabSet::showButtons(const std::vector<int>& openTabs) {
    for (int number = 1; number <= count(); ++number) {
        const Tab& tab = at(number);
        if (!tab.normalBtn) continue;
        const bool open = openTabs.empty() || std::ranges::count(openTabs, number) > 0;
        tab.normalBtn->setVisible(open && number != m_focused);
        tab.pressBtn->setVisible(open && number == m_focused);
    }
}

void TabSet::focus(int number, gui::Widget& holder, const ViewHandler& arrange) {
    // Must come before `m_focused` and `m_view` change, since it reads both to find the old tab's
    // function and view.
    hide();
    setPressed(m_focused, false);
    m_focused = number;
    m_view.remove();
    m_view = gui::loadInto(holder, at(number).view);
    if (arrange) arrange(*m_view);
    if (const auto initFun = at(number).initFun) initFun(*m_view);
    setPressed(number, true);
}

void TabSet::hide() const {
    if (!m_view) return;
    if (const auto hideFun = at(m_focused).hideFun) hideFun(*m_view);
}

void TabSet::setPressed(int number, bool pressed) const {
    // Before the first focus the number is 0, which `has` rejects.
    if (!has(number) || !at(number).normalBtn) return;
    at(number).normalBtn->setVisible(!pressed);
    at(number).pressBtn->setVisible(pressed);
}

} // namespace widgets
