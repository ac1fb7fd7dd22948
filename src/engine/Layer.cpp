/*
 * Fills its bounds with the tint once a colour has been set, and follows the screen's size if it
 * was made without a size of its own.
 */
#include "engine/Layer.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace engine {

Layer::Layer(Engine& engine) : Node(engine), m_coversScreen(true) {
    setSize(engine.screenSize());
}

Layer::Layer(Engine& engine, Color color) : Layer(engine, color, engine.screenSize()) {
    // The constructor delegated to takes a fixed size and leaves this false.
    m_coversScreen = true;
}

Layer::Layer(Engine& engine, Color color, Size size) : Node(engine) {
    setSize(size);
    setColor(color);
}

void Layer::setColor(Color color) {
    m_filled = true;
    setTint(color);
    // `setTint` keeps the old alpha, so the colour's own has to be handed over separately.
    setOpacity(color.a);
}

std::unique_ptr<Node> Layer::copy() const {
    return std::make_unique<Layer>(*this);
}

void Layer::screenResized(Size /*before*/) {
    if (m_coversScreen) setSize(engine().screenSize());
}

void Layer::draw(Canvas& canvas, const Paint& paint) const {
    if (m_filled) canvas.fill(paint, bounds());
}

} // namespace engine
