/*
 * Sizes a layer to the screen and can load a layout into it.
 */
#include "gui/Root.h"

#include "engine/Engine.h"
#include "gui/Layout.h"

namespace gui {

Root::Root(engine::Engine& engine) : Widget(engine) {
    setAnchor({});
    setSize(engine.screenSize());
}

Root::Root(engine::Engine& engine, std::string_view layoutPath) : Root(engine) {
    m_layout = loadInto(*this, layoutPath);
}

void Root::screenResized(Size before) {
    // A root given another size keeps it.
    if (size() == before) setSize(engine().screenSize());
    Widget::screenResized(before);
}

} // namespace gui
