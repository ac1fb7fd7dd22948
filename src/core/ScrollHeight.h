#pragma once

#include <algorithm>

namespace core {

/// The content height of a vertical list of `count` items in rows of `columns`; never less than the view's.
constexpr float getScrollViewHight(float viewHeight, int count, int columns, float rowHeight) {
    const int rows = (count + columns - 1) / columns;
    return std::max(viewHeight, static_cast<float>(rows) * rowHeight);
}

} // namespace core
