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
/// kept within it. The bubble stays out of the band at the top of the screen where titles and bars stand, and off
/// `keepClear` (in the screen's space) as far as it can, by coming down beside the speaker. It pops up when it enters a
/// scene, and takes no touches.
gui::Ref<gui::Widget> createGuideTalk(core::Context& context, const tables::GuideStep& step,
                                      std::span<const engine::Rect> keepClear = {});

} // namespace widgets
