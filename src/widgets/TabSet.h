#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/Widget.h"

namespace widgets {

using ViewHandler = std::function<void(gui::Widget& view)>;

/// The tabs of a container, numbered from 1, and the view of the focused one, which is built anew at every focus.
class TabSet {
public:
    struct Tab {
        std::string view;
        ViewHandler initFun;
        ViewHandler hideFun;
        /// Both are empty for a tab without buttons.
        gui::Ref<gui::Widget> normalBtn;
        gui::Ref<gui::Widget> pressBtn;
    };

    /// Hides its buttons and tags the normal one with the tab's number, which is returned.
    int add(Tab tab);
    bool has(int number) const { return number >= 1 && number <= count(); }
    int count() const { return static_cast<int>(m_tabs.size()); }
    const Tab& at(int number) const { return m_tabs.at(number - 1); }

    /// Shows the buttons of the listed tabs, or of all when the list is empty, and hides the others.
    void showButtons(const std::vector<int>& openTabs);
    /// Leaves the focused tab and builds another one's view in `holder`; `arrange` runs before the init function.
    void focus(int number, gui::Widget& holder, const ViewHandler& arrange = {});
    /// Runs the focused tab's hide function.
    void hide() const;

    /// 0 before the first focus.
    int focused() const { return m_focused; }
    gui::Ref<gui::Widget> view() const { return m_view; }

private:
    void setPressed(int number, bool pressed) const;

    std::vector<Tab> m_tabs;
    int m_focused = 0;
    gui::Ref<gui::Widget> m_view;
};

} // namespace widgets
