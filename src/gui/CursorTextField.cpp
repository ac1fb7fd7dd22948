/*
 * Lays out and draws a single line of editable text, of which only the stretch that fits is kept
 * in the line's block. The base class does the editing and calls `layOut` after each change; that
 * picks the stretch and stores the caret and composition distances, which drawing, the caret box
 * and tap lookup then use. The stretch's first index is remembered between layouts, so the text
 * slides only when it must.
 */
#include "gui/CursorTextField.h"

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>

namespace utf8 = base::utf8;

namespace gui {
namespace {

constexpr char32_t kMask = U'*';

} // namespace

CursorTextField::CursorTextField(engine::Engine& engine, std::string placeholder, const engine::TextStyle& style,
                                 InputClass inputClass)
    : EditableText(engine, std::move(placeholder), style, inputClass), m_line(engine, {}, onOneLine(style)) {
    refit();
}

std::unique_ptr<engine::Node> CursorTextField::copy() const {
    return std::make_unique<CursorTextField>(*this);
}

void CursorTextField::setPassword(bool masked) {
    m_masked = masked;
    layOut();
}

std::string_view CursorTextField::shownText() const {
    return m_line.text().empty() ? m_placeholder.block.text() : m_line.text();
}

Size CursorTextField::measure(float /*width*/) {
    return {kDefaultWidth, m_line.size().height};
}

void CursorTextField::pressKey(engine::Key key) {
    // Enter during a composition goes to the base, which ignores keys until the composition is
    // over.
    if (key != engine::Key::Enter || isComposing()) return EditableText::pressKey(key);
    // Closed before the handler runs, so a handler that opens the keyboard again is not undone.
    if (!m_keepsKeyboard) closeIME();
    base::notify(*m_onSubmit);
}

std::u32string CursorTextField::displayed() const {
    std::u32string characters = withComposition();
    // One mask for each character, so caret indices hold for the masked text too.
    if (m_masked) std::ranges::fill(characters, kMask);
    return characters;
}

float CursorTextField::widthOf(std::u32string_view characters) const {
    return engine::TextBlock(engine(), utf8::encode(characters), m_line.style()).size().width;
}

void CursorTextField::layOut() {
    const std::u32string all = displayed();
    const auto widthBetween = [&](std::size_t from, std::size_t to) { return widthOf(all.substr(from, to - from)); };
    const auto fits = [&](std::size_t from, std::size_t to) {
        // Leaves room for a caret behind the last character.
        return widthBetween(from, to) + kStroke <= size().width;
    };

    // Grow the shown stretch from the caret: back to where it began before, on to the right, then back again.
    const std::size_t caretIndex = shownCaret();
    // Starting from an empty stretch at the caret keeps the caret in view. If five characters fit
    // and 5 to 10 were shown, a caret moved to 4 shows 4 to 9. The last loop fills room left over
    // at the end of the text.
    std::size_t first = caretIndex;
    std::size_t last = caretIndex;
    while (first > m_firstShown && fits(first - 1, last)) --first;
    while (last < all.size() && fits(first, last + 1)) ++last;
    while (first > 0 && fits(first - 1, last)) --first;

    m_firstShown = first;
    m_line.setText(utf8::encode(all.substr(first, last - first)));
    m_caretX = widthBetween(first, caretIndex);
    // The caret index is where the composition begins; clamping limits the underline to the part
    // that is shown.
    m_compositionX = widthBetween(first, std::clamp(caret(), first, last));
    m_compositionEndX = widthBetween(first, std::clamp(caret() + compositionLength(), first, last));
}

Rect CursorTextField::lineBox() const {
    Rect box = Rect::around(bounds().center(), m_line.size());
    box.x = bounds().x + engine::leadingShare(m_line.style().align) * (size().width - box.width);
    return box;
}

std::size_t CursorTextField::indexAt(Vec2 local) const {
    const std::u32string shown = utf8::decode(m_line.text());
    const auto middleOf = [&](std::size_t at) {
        // The caret goes to the nearer side of a character: with characters 10 wide, a tap at 14
        // gives index 1, at 16 index 2.
        return (widthOf(shown.substr(0, at)) + widthOf(shown.substr(0, at + 1))) / 2;
    };
    std::size_t index = 0;
    while (index < shown.size() && lineBox().x + middleOf(index) < local.x) ++index;
    return m_firstShown + index;
}

void CursorTextField::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    const Rect box = lineBox();
    // Tests the shown line, not the value, so an open composition already hides the placeholder.
    if (m_line.text().empty()) m_placeholder.draw(canvas, paint, bounds());
    m_line.draw(canvas, paint, box);
    if (!isEditing()) return;

    const engine::Paint ink = paint.tinted(m_line.style().color);
    if (m_compositionEndX > m_compositionX)
        canvas.fill(ink, {box.x + m_compositionX, box.y, m_compositionEndX - m_compositionX, kStroke});
    if (caretLit()) canvas.fill(ink, caretBox());
}

Rect CursorTextField::caretBox() const {
    const Rect box = lineBox();
    return {box.x + m_caretX, box.y, kStroke, box.height};
}

} // namespace gui
