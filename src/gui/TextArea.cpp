/*
 * Wraps the text into lines, shows as many of them as fit the height, and maps between character
 * indices and points for the caret and touches. One block holds the whole text with any
 * composition and supplies line bounds and advances; the other holds only the lines in sight,
 * already broken. layOut() fills both and chooses the first line shown. Drawing, hit testing and
 * the caret box read its results, so it has to run again after a change of text, caret or size
 * before they do.
 */
#include "gui/TextArea.h"

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace utf8 = base::utf8;

namespace gui {
namespace {

constexpr int kDefaultLines = 3;
constexpr float kFitTolerance = 0.01f;

engine::TextStyle fromTheTop(engine::TextStyle style) {
    style.verticalAlign = engine::VerticalAlign::Top;
    return style;
}

} // namespace

TextArea::TextArea(engine::Engine& engine, std::string placeholder, const engine::TextStyle& style)
    : EditableText(engine, std::move(placeholder), style, InputClass::Any),
      m_laidOut(engine, {}, style),
      m_shown(engine, {}, fromTheTop(onOneLine(style))) {
    // The base constructor cannot reach the overrides of this class, so layout and measuring are
    // done here, once both blocks exist.
    layOut();
    refit();
}

std::unique_ptr<engine::Node> TextArea::copy() const {
    return std::make_unique<TextArea>(*this);
}

std::string_view TextArea::shownText() const {
    return text().empty() && !isComposing() ? m_placeholder.block.text() : m_shown.text();
}

Size TextArea::measure(float /*width*/) {
    return {kDefaultWidth, kDefaultLines * lineHeight()};
}

float TextArea::lineHeight() const {
    return m_shown.style().lineHeight * m_shown.style().size;
}

// The tolerance absorbs rounding: at a line height of 19.2, a height of 57.599 still counts as
// three lines instead of being cut down to two. At least one line counts as in sight, however low
// the field is.
int TextArea::linesInSight() const {
    return std::max(1, static_cast<int>((size().height + kFitTolerance) / lineHeight()));
}

void TextArea::pressKey(engine::Key key) {
    if (isComposing()) return;
    // Line bounds count the composition's characters too; with none open, caret() can be looked up
    // in them directly. Home and End therefore go to the ends of the wrapped line, not of the
    // paragraph.
    const Line& line = lines()[lineOf(caret())];
    switch (key) {
        case engine::Key::Enter: return type("\n");
        case engine::Key::Home: return moveCaret(line.begin);
        case engine::Key::End: return moveCaret(line.end);
        default: return EditableText::pressKey(key);
    }
}

std::size_t TextArea::lineOf(std::size_t index) const {
    const auto after = std::ranges::upper_bound(lines(), index, {}, &Line::begin);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - lines().begin() - 1));
}

void TextArea::layOut() {
    const std::u32string characters = withComposition();
    auto style = m_laidOut.style();
    style.wrapWidth = size().width;
    m_laidOut.setStyle(style);
    m_laidOut.setText(utf8::encode(characters));

    // Scroll as little as keeps the caret's line in sight, and leave no room below the last line.
    const auto sight = static_cast<std::size_t>(linesInSight());
    const std::size_t caretLine = lineOf(shownCaret());
    m_firstShown = std::clamp(m_firstShown, caretLine + 1 - std::min(caretLine + 1, sight), caretLine);
    m_firstShown = std::min(m_firstShown, lines().size() - std::min(lines().size(), sight));

    std::u32string shown;
    for (std::size_t i = m_firstShown; i < std::min(lines().size(), m_firstShown + sight); ++i) {
        if (i > m_firstShown) shown += U'\n';
        // Line bounds index UTF-32 characters, so the lines are cut out before the text is encoded
        // as UTF-8.
        shown.append(characters, lines()[i].begin, lines()[i].end - lines()[i].begin);
    }
    m_shown.setText(utf8::encode(shown));
}

float TextArea::leftOf(const Line& line) const {
    return bounds().x + engine::leadingShare(m_shown.style().align) * (size().width - line.width);
}

float TextArea::bottomOf(std::size_t line) const {
    return bounds().top() - static_cast<float>(line - m_firstShown + 1) * lineHeight();
}

float TextArea::xOf(const Line& line, std::size_t index) const {
    float x = leftOf(line);
    for (std::size_t i = line.begin; i < index; ++i) x += m_laidOut.advances()[i];
    return x;
}

std::size_t TextArea::indexAt(Vec2 local) const {
    // A point above the field counts as the first row shown, and one below the text as the last
    // line.
    const auto row = static_cast<std::size_t>(std::max(0.f, (bounds().top() - local.y) / lineHeight()));
    const Line& line = lines()[std::min(m_firstShown + row, lines().size() - 1)];
    std::size_t index = line.begin;
    // Stops at the first character whose middle is not left of the point: for one 10 wide, a touch
    // at 4 puts the caret before it and a touch at 6 after it.
    for (float x = leftOf(line); index < line.end && x + m_laidOut.advances()[index] / 2 < local.x; ++index) {
        x += m_laidOut.advances()[index];
    }
    return index;
}

void TextArea::draw(engine::Canvas& canvas, const engine::Paint& paint) const {
    const Rect box = bounds();
    if (m_shown.text().empty()) {
        m_placeholder.draw(canvas, paint, {box.x, box.top() - lineHeight(), box.width, lineHeight()});
    }
    m_shown.draw(canvas, paint, box);
    if (!isEditing()) return;

    const engine::Paint ink = paint.tinted(m_shown.style().color);
    const std::size_t lastShown = m_firstShown + static_cast<std::size_t>(linesInSight());
    const std::size_t composed = caret() + compositionLength();
    for (std::size_t i = m_firstShown; i < std::min(lines().size(), lastShown); ++i) {
        const std::size_t from = std::max(lines()[i].begin, caret());
        const std::size_t to = std::min(lines()[i].end, composed);
        const float left = xOf(lines()[i], from);
        if (from < to) canvas.fill(ink, {left, bottomOf(i), xOf(lines()[i], to) - left, kStroke});
    }
    const std::size_t caretLine = lineOf(shownCaret());
    if (caretLit() && caretLine >= m_firstShown && caretLine < lastShown) canvas.fill(ink, caretBox());
}

/// Layout keeps the caret's line in sight.
Rect TextArea::caretBox() const {
    const std::size_t line = lineOf(shownCaret());
    return {xOf(lines()[line], shownCaret()), bottomOf(line), kStroke, lineHeight()};
}

} // namespace gui
