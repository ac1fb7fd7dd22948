#pragma once

#include <functional>

#include "gui/Widget.h"

namespace core {
struct Context;
}

namespace widgets {

/// Every row builder returns a detached widget that is placed by its middle and sized for a `gui::ListView`. Rows keep
/// no state beyond their widgets. A row without a builder is plain `gui::load`, which parses each file once.
using Row = gui::Ref<gui::Widget>;

/// May be empty.
using RowHandler = std::function<void()>;

constexpr gui::Color kRowGood{0, 255, 0};
constexpr gui::Color kRowBad{255, 0, 0};

} // namespace widgets
