#pragma once

#include "gui/Widget.h"

namespace widgets {

/// A page that covers a dialog would leave the dialog's title plate peeking out above its own: the plate hides until
/// the page leaves its scene. Nothing for a dialog without a plate.
void hideTitleUnder(gui::Widget& dialog, engine::Node& cover);

} // namespace widgets
