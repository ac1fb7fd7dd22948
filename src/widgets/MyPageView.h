#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/PageView.h"
#include "widgets/PageControls.h"

namespace core {
class Guide;
}

namespace widgets {

/// Pages that the player swipes or steps through, all built at once, with arrows beside and dots below. It is placed
/// by its middle, and pages count from 0. A page that has come to rest lets a waiting tutorial step go on.
class MyPageView : public gui::Widget {
public:
    struct Options {
        gui::Size size{};
        /// How many children there are, on all pages together.
        int count = 0;
        int rowNum = 1;
        int colNum = 1;
        /// Builds child `index`; its anchor goes to the middle of its cell.
        std::function<gui::Ref<engine::Node>(int index)> childCreateFun{};
        /// Hears the current page whenever it is shown, first on entering a scene.
        std::function<void(int page)> showCurPageFun{};
        std::string pageBg{};
        float pageBgScale = 1;
        /// One point a cell, from the page's lower left corner; a list of any other length is ignored.
        std::vector<gui::Vec2> locationArr{};
    };

    MyPageView(engine::Engine& engine, core::Guide& guide, Options options);

    int pageNum() const { return m_pageView->pageCount(); }
    int curPageIndex() const { return m_page; }
    /// Kept within the pages. It glides there; outside a scene it only chooses the page that entering will show.
    void gotoPage(int index);
    void showCurPage();
    /// Moves the dots to this distance below the pages.
    void setLittlePointPos(float distance);

    gui::Ref<gui::PageView> pageView() const { return m_pageView; }
    PageControls& controls() { return m_controls; }

protected:
    void entered() override;

private:
    void addData(const Options& options);
    void pageShown(int index);

    core::Guide& m_guide;
    std::function<void(int)> m_showCurPageFun;
    gui::Ref<gui::PageView> m_pageView;
    PageControls m_controls;
    int m_page = 0;
};

} // namespace widgets
