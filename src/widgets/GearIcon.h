#pragma once

#include "gui/Widget.h"

namespace core {
struct Context;
}

namespace widgets {

/// The icon of an owned piece; above level 0 a plate at its lower left reads "+" and the strengthening level.
gui::Ref<gui::Widget> createArmingIcon(core::Context& context, int templateId, int level);

} // namespace widgets
