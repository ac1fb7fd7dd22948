#pragma once

#include <string>
#include <vector>

#include "widgets/Popup.h"
#include "widgets/TabSet.h"

namespace widgets {

/// A large modal window under a row of tabs, each with button layouts of its own; it makes no sound. A view is placed
/// from the middle of the page, which is 792 x 428; four buttons of up to 180 x 56 fit.
class MyTableView : public Popup {
public:
    static constexpr gui::Tag kClose{1323};

    struct Tab {
        std::string normalBtn{};
        std::string pressBtn{};
        std::string view{};
        ViewHandler initFun{};
        ViewHandler hideFun{};
    };

    explicit MyTableView(engine::Engine& engine);

    /// Tabs are numbered from 1, in the order added; the number is the tag of the normal button.
    void addView(Tab tab);
    /// Shows the buttons of the listed tabs, or of all.
    void setTabPosition(const std::vector<int>& openTabs = {});
    /// Builds the tab's view anew, even if it has the focus. Unknown numbers are ignored.
    void setFocusIndex(int number);
    int curFocusIndex() const { return m_tabs.focused(); }
    gui::Ref<gui::Widget> curView() const { return m_tabs.view(); }

    /// Runs the focused tab's hide function and removes the window.
    void close();

private:
    gui::Ref<gui::Widget> addTabButton(gui::Widget& row, std::string_view layoutPath);

    gui::Ref<gui::Widget> m_normalRow;
    gui::Ref<gui::Widget> m_pressedRow;
    gui::Ref<gui::Widget> m_holder;
    TabSet m_tabs;
};

} // namespace widgets
