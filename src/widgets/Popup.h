#pragma once

#include "gui/Root.h"

namespace widgets {

/// A root that swells into view whenever it enters a scene. Only the drawing moves: its widgets have their final
/// places, and take touches, from the first frame. Its layout starts with the style "popup", which dims the screen.
class Popup : public gui::Root {
public:
    using Root::Root;

protected:
    void entered() override;
};

} // namespace widgets
