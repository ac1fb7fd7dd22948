#pragma once

#include <functional>

#include "gui/Widget.h"

namespace widgets {

/// Keeps in `shown` what `open` makes for as long as a finger rests on `target`, and removes it when the finger
/// lifts. `open` may make nothing, when it has only a toast to say. With `clicks`, a finger that comes or goes
/// sounds the click.
void showWhileHeld(gui::Widget& target, gui::Ref<gui::Widget>& shown, std::function<gui::Ref<gui::Widget>()> open,
                   bool clicks = false);
/// The same, for a caller that need not know what is shown.
void showWhileHeld(gui::Widget& target, std::function<gui::Ref<gui::Widget>()> open);

} // namespace widgets
