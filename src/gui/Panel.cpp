/*
 * Sets up a rectangle anchored at its lower left and fills its bounds with the tinted colour,
 * unless that is fully transparent.
 */
#include "gui/Panel.h"

#include "engine/Canvas.h"

namespace gui {

Panel::Panel(engine::Engine& engine, Size size) : Widget(engine) {
    setAnchor({});
    setSize(size);
}

std::unique_ptr<engine::Node> Panel::copy() const {
    return std::make_unique<Panel>(*this);
}

void Panel::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    if (m_color.a > 0) canvas.fill(paint.tinted(m_color), bounds());
}

} // namespace gui
