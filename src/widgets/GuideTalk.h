#pragma once

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace tables {
struct GuideStep;
}

namespace widgets {

/// A speaker's figure and name beside a speech bubble with the step's note, placed on the screen as the step says and
/// kept within it. It pops up when it enters a scene, and takes no touches.
gui::Ref<gui::Widget> createGuideTalk(core::Context& context, const tables::GuideStep& step);

} // namespace widgets
