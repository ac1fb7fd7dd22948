#pragma once

#include "base/Signal.h"

namespace engine {
class Engine;
}

namespace gui {

/// Lets the game give `Widget::onClick` its sound: `engine.service<gui::ClickSound>().due.connect(...)`.
struct ClickSound {
    explicit ClickSound(engine::Engine& /*engine*/) {}

    base::Signal<> due;
};

} // namespace gui
