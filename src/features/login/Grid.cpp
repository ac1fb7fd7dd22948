/*
 * Lays cells out row by row from the top of a scroll view whose content grows with their number.
 */
#include "features/login/Grid.h"

#include <cstdlib>

#include "core/ScrollHeight.h"
#include "gui/ScrollView.h"

namespace login {

void fillGrid(gui::ScrollView& view, const std::vector<gui::Ref<gui::Widget>>& cells, int columns, float rowHeight) {
    const auto [width, viewHeight] = view.size();
    const float height = core::getScrollViewHight(viewHeight, static_cast<int>(cells.size()), columns, rowHeight);
    view.content()->removeAllChildren();
    view.setContentSize({width, height});
    view.scrollToTop();
    for (int index = 0; const auto& cell : cells) {
        const auto [row, column] = std::div(index++, columns);
        // The y axis points up, so rows count down from the height. With width 600, height 400, 3
        // columns and rows of 100, index 4 is row 1, column 1, centred at (300, 250).
        cell->setPosition((static_cast<float>(column) + 0.5f) * width / static_cast<float>(columns),
                          height - (static_cast<float>(row) + 0.5f) * rowHeight);
        view.content()->addChild(cell);
    }
}

} // namespace login
