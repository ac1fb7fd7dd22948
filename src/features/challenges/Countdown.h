#pragma once

#include <functional>

#include "gui/Label.h"

namespace core {
struct Context;
}

namespace challenges {

/// Writes the time that `left` gives on `label` now and every second, and hides the label once none is left. The
/// timer lives as long as `keeper`.
void countDown(core::Context& context, gui::Widget& keeper, const gui::Ref<gui::Label>& label,
               std::function<double()> left);

} // namespace challenges
