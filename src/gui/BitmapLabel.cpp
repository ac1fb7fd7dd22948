/*
 * Shows a text in a bitmap font and takes its size from that font's measure. A change of text or
 * font ends in a refit, so size and content stay in step.
 */
#include "gui/BitmapLabel.h"

namespace gui {

BitmapLabel::BitmapLabel(engine::Engine& engine, std::string text, std::string_view fontPath)
    : Widget(engine), m_text(std::move(text)) {
    // Sets the font and refits, so no second refit is needed here.
    setFont(fontPath);
}

BitmapLabel::BitmapLabel(engine::Engine& engine, std::string text, const engine::DigitStrip& strip)
    : Widget(engine), m_font(engine::BitmapFont::get(engine, strip)), m_text(std::move(text)) {
    // Comes after the initialisers because measuring reads both font and text.
    refit();
}

std::unique_ptr<engine::Node> BitmapLabel::copy() const {
    return std::make_unique<BitmapLabel>(*this);
}

void BitmapLabel::setText(std::string text) {
    m_text = std::move(text);
    refit();
}

void BitmapLabel::setFont(std::string_view fontPath) {
    m_font = engine::BitmapFont::get(engine(), fontPath);
    refit();
}

Size BitmapLabel::measure(float /*width*/) {
    return m_font->measure(m_text);
}

void BitmapLabel::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    m_font->draw(canvas, paint, m_text, bounds().origin());
}

} // namespace gui
