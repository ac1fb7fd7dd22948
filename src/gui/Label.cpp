/*
 * Sizes a label from its text and settles which width the text wraps at. `measure` writes the
 * chosen wrap width into the block's style, so the style's own is kept apart for when the label
 * has no width.
 */
#include "gui/Label.h"

namespace gui {

Label::Label(engine::Engine& engine, std::string text, const engine::TextStyle& style)
    : Widget(engine), m_caption{engine::TextBlock(engine, std::move(text), style)}, m_styleWrapWidth(style.wrapWidth) {
    refit();
}

std::unique_ptr<engine::Node> Label::copy() const {
    return std::make_unique<Label>(*this);
}

void Label::setText(std::string text) {
    m_caption.block.setText(std::move(text));
    refit();
}

void Label::replaceText(std::string_view text) {
    if (text == this->text()) return;
    m_caption.block.replaceText(text);
    refit();
}

void Label::setStyle(const engine::TextStyle& style) {
    // An equal value may be the one `measure` wrote, as when `setColor` passes the current style
    // back, so it must not replace the style's own.
    if (style.wrapWidth != this->style().wrapWidth) m_styleWrapWidth = style.wrapWidth;
    m_caption.block.setStyle(style);
    refit();
}

void Label::setColor(Color color) {
    auto changed = style();
    changed.color = color;
    setStyle(changed);
}

void Label::setFitWidth(float width) {
    m_caption.widthLimit = width;
    refit();
}

Size Label::measure(float width) {
    auto wrapped = style();
    // A fit width rules out wrapping; next comes the label's width, then the style's.
    wrapped.wrapWidth = m_caption.widthLimit > 0 ? 0 : width > 0 ? width : m_styleWrapWidth;
    if (wrapped != style()) m_caption.block.setStyle(wrapped);
    // A wrapping label keeps its full width: text 150 wide wrapped at 200 reports 200.
    return {std::max(wrapped.wrapWidth, textSize().width), textSize().height};
}

void Label::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    m_caption.draw(canvas, paint, bounds());
}

} // namespace gui
