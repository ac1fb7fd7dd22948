/*
 * Fits a titled list window to a requested size, never below a minimum that is larger for later
 * changes than at construction.
 */
#include "widgets/MyTitleListView.h"

#include <algorithm>

#include "core/BackKey.h"
namespace widgets {
namespace {

constexpr gui::Tag kWindow{3804};
constexpr gui::Tag kTitle{3806};
constexpr gui::Tag kList{3808};

constexpr gui::Size kLeastAtFirst{400, 200};
constexpr gui::Size kLeastLater{400, 500};

} // namespace

MyTitleListView::MyTitleListView(engine::Engine& engine, std::string title, gui::Size size,
                                 std::function<void()> closeFun)
    : Popup(engine, "newSource/Tile_ListUI.json"), m_window(get(kWindow)), m_list(get<gui::ListView>(kList)) {
    // An empty title leaves the layout's own text.
    if (!title.empty()) setTextOf(kTitle, std::move(title));
    resizeWindow(size, kLeastAtFirst);
    get("close")->onTap([this] { removeFromParent(); });
    core::backTaps(*this, {get("close")});
    if (closeFun) onExit(std::move(closeFun));
}

// A request of 450 x 300 gives 450 x 500 here, while the constructor would have kept it as it is.
void MyTitleListView::setMySize(gui::Size size) {
    resizeWindow(size, kLeastLater);
}

void MyTitleListView::resizeWindow(gui::Size size, gui::Size least) {
    // Width and height are raised separately.
    m_window->setSize(std::max(size.width, least.width), std::max(size.height, least.height));
}

} // namespace widgets
