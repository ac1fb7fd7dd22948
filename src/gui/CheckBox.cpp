/*
 * Draws a mark over a picture while selected, and flips that state when a touch is released on it.
 */
#include "gui/CheckBox.h"

#include "engine/Canvas.h"

namespace gui {

CheckBox::CheckBox(engine::Engine& engine, std::string_view boxPath, std::string_view markPath)
    : Image(engine, boxPath), m_mark(loadTexture(markPath)) {
    setTouchable(true);
    setGives(true);
}

std::unique_ptr<engine::Node> CheckBox::copy() const {
    return std::make_unique<CheckBox>(*this);
}

void CheckBox::react(Phase phase) {
    if (phase != Phase::ReleaseUp) return;
    // Flipped before the handler is called, so the handler and `isSelected` agree on the new
    // state.
    m_selected = !m_selected;
    base::notify(*m_onToggle, m_selected);
}

void CheckBox::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    Image::draw(canvas, paint);
    // The mark keeps its own size when the box is stretched, and greys with it.
    if (m_selected && m_mark) canvas.draw(dimmed(paint), *m_mark, Rect::around(bounds().center(), m_mark->size()));
}

} // namespace gui
