/*
 * Resolves the font when a label is made or its font changes, measures the text again at every
 * change of either so that the node's size fits, and leaves drawing to the font.
 */
#include "engine/BitmapLabel.h"

namespace engine {

BitmapLabel::BitmapLabel(Engine& engine, std::string text, std::string_view fontPath)
    : BitmapLabel(engine, std::move(text), BitmapFont::get(engine, fontPath)) {}

BitmapLabel::BitmapLabel(Engine& engine, std::string text, const DigitStrip& strip)
    : BitmapLabel(engine, std::move(text), BitmapFont::get(engine, strip)) {}

BitmapLabel::BitmapLabel(Engine& engine, std::string text, std::shared_ptr<const BitmapFont> font)
    : Node(engine), m_font(std::move(font)) {
    setAnchor({0.5f, 0.5f});
    // Measures through m_font, so the font has to be set by now.
    setText(std::move(text));
}

void BitmapLabel::setText(std::string text) {
    m_text = std::move(text);
    setSize(m_font->measure(m_text));
}

void BitmapLabel::setFont(std::string_view fontPath) {
    m_font = BitmapFont::get(engine(), fontPath);
    // Other glyphs may give the same text another size.
    setSize(m_font->measure(m_text));
}

std::unique_ptr<Node> BitmapLabel::copy() const {
    return std::make_unique<BitmapLabel>(*this);
}

void BitmapLabel::draw(Canvas& canvas, const Paint& paint) const {
    m_font->draw(canvas, paint, m_text, bounds().origin());
}

} // namespace engine
