#pragma once

#include <functional>

#include "gui/Label.h"

namespace core {
struct Context;
}

namespace challenges {

/// Writes the time that `left` gives on `label` now and every second; once none is left it hides the label, calls
/// `over` and stops. The timer lives as long as `keeper`.
void countDown(core::Context& context, gui::Widget& keeper, const gui::Ref<gui::Label>& label,
               std::function<double()> left, std::function<void()> over = {});

} // namespace challenges
