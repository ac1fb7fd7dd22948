#pragma once

#include "gui/Root.h"

namespace widgets {

/// A root that swells into view whenever it enters a scene. Only the drawing moves: its widgets have their final
/// places, and take touches, from the first frame. Its layout starts with the style "popup", which dims the screen.
/// It holds the back key, which does nothing until `core::backTaps` names the button that closes it.
class Popup : public gui::Root {
public:
    explicit Popup(engine::Engine& engine);
    Popup(engine::Engine& engine, std::string_view layoutPath);

protected:
    void entered() override;
};

} // namespace widgets
