#pragma once

#include <functional>

#include "widgets/PageControls.h"

namespace widgets {

/// Arrows and dots around an area whose content the screen rebuilds at every turn. It is placed by its middle and
/// keeps touches from what lies under it.
class MyPageWidget : public gui::Widget {
public:
    using PageHandler = std::function<void(int page)>;

    MyPageWidget(engine::Engine& engine, gui::Size size);

    void setinitFun(PageHandler initFun) { m_initFun = std::move(initFun); }
    /// It runs before the init function and, like it, hears the new page.
    void sethideFun(PageHandler hideFun) { m_hideFun = std::move(hideFun); }
    /// Sets the first and the last page number and rebuilds the dots; the current page and the arrows stay as they
    /// are until `showPage` or `showAllBtn`.
    void setRange(int first, int last);
    /// Brings the arrows and dots up to date with the current page and the range.
    void showAllBtn() { m_controls.show(m_index - m_first); }

    /// 0 until a page has been shown.
    int index() const { return m_index; }
    /// The current page and numbers out of range are ignored.
    void showPage(int number);
    void nextPage() { showPage(m_index + 1); }
    void previousPage() { showPage(m_index - 1); }
    /// Redraws the current page.
    void updatePage();

    PageControls& controls() { return m_controls; }

private:
    PageControls m_controls;
    PageHandler m_initFun;
    PageHandler m_hideFun;
    int m_first = 0;
    int m_last = 0;
    int m_index = 0;
};

} // namespace widgets
