/*
 * Passes text and style on to a text block and measures again after each change, so that the
 * node's size, and with it `bounds()`, fits what is drawn.
 */
#include "engine/Label.h"

namespace engine {

Label::Label(Engine& engine, std::string text, const TextStyle& style)
    : Node(engine), m_block(engine, std::move(text), style) {
    setAnchor({0.5f, 0.5f});
    fitText();
}

void Label::setText(std::string text) {
    m_block.setText(std::move(text));
    fitText();
}

void Label::setStyle(const TextStyle& style) {
    m_block.setStyle(style);
    fitText();
}

void Label::fitText() {
    const Size measured = m_block.size();
    // With a `wrapWidth` of 200, text that measures 150 by 40 gives a label of 200 by 40.
    setSize({style().wrapWidth > 0 ? style().wrapWidth : measured.width, measured.height});
}

std::unique_ptr<Node> Label::copy() const {
    return std::make_unique<Label>(*this);
}

void Label::draw(Canvas& canvas, const Paint& paint) const {
    m_block.draw(canvas, paint, bounds());
}

} // namespace engine
