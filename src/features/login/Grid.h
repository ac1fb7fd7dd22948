#pragma once

#include <vector>

#include "gui/Widget.h"

namespace gui {
class ScrollView;
}

namespace login {

/// Puts the cells in rows of `columns` across the whole width, each in the middle of its place, in place of what the
/// view held, and shows the first row.
void fillGrid(gui::ScrollView& view, const std::vector<gui::Ref<gui::Widget>>& cells, int columns, float rowHeight);

} // namespace login
