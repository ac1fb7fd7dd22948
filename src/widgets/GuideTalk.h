#pragma once

#include <span>

#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace tables {
struct GuideStep;
}

namespace widgets {

/// A speaker's figure and name beside a speech bubble with the step's note, placed on the screen as the step says and
/// kept within it. A bubble that would cover `keepClear` (in the screen's space) comes down beside the speaker as far
/// as it needs. It pops up when it enters a scene, and takes no touches.
gui::Ref<gui::Widget> createGuideTalk(core::Context& context, const tables::GuideStep& step,
                                      std::span<const engine::Rect> keepClear = {});

} // namespace widgets
