#include "gui/TextArea.h"

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace utf8 = base::utf8;

namespace gui {
namespace {

constexpr float kDefaultWidth = 240;
constexpr int kDefaultLines = 3;
constexpr float kStroke = 2;
constexpr float kFitTolerance = 0.01f;

engine::TextStyle fromTheTop(engine::TextStyle style) {
    style.wrapWidth = 0;
    style.verticalAlign = engine::VerticalAlign::Top;
    return style;
}

bool isWide(char32_t character) {
    return character >= 0x2E80;
}

} // namespace

TextArea::TextArea(engine::Engine& engine, std::string placeholder, const engine::TextStyle& style)
    : EditableText(engine, std::move(placeholder), style, InputClass::Any), m_shown(engine, {}, fromTheTop(style)) {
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

int TextArea::linesInSight() const {
    return std::max(1, static_cast<int>((size().height + kFitTolerance) / lineHeight()));
}

void TextArea::pressKey(engine::Key key) {
    if (isComposing()) return;
    const Line& line = m_lines[lineOf(caret())];
    switch (key) {
        case engine::Key::Enter: return type("\n");
        case engine::Key::Home: return moveCaret(line.begin);
        case engine::Key::End: return moveCaret(line.end);
        default: return EditableText::pressKey(key);
    }
}

void TextArea::wrap(const std::u32string& characters) {
    m_advances.clear();
    for (const char32_t character : characters) {
        const char32_t one[] = {character == U'\n' ? U' ' : character};
        m_advances.push_back(engine::TextBlock(engine(), utf8::encode({one, 1}), m_shown.style()).size().width);
    }
    // Breaks fall before the character that would overflow; within a word of narrow letters, after its last space.
    const float width = size().width;
    m_lines.clear();
    for (std::size_t begin = 0;;) {
        Line line{begin, begin};
        std::size_t afterSpace = begin;
        while (line.end < characters.size() && characters[line.end] != U'\n') {
            const char32_t next = characters[line.end];
            if (line.end > begin && next != U' ' && line.width + m_advances[line.end] > width + kFitTolerance) break;
            if (next == U' ') afterSpace = line.end + 1;
            line.width += m_advances[line.end++];
        }
        const bool wrapped = line.end < characters.size() && characters[line.end] != U'\n';
        const bool inWord = wrapped && !isWide(characters[line.end]) && !isWide(characters[line.end - 1]);
        if (inWord && afterSpace > begin && afterSpace < line.end) {
            for (; line.end > afterSpace; --line.end) line.width -= m_advances[line.end - 1];
        }
        m_lines.push_back(line);
        if (line.end >= characters.size()) return;
        begin = wrapped ? line.end : line.end + 1;
    }
}

std::size_t TextArea::lineOf(std::size_t index) const {
    const auto after = std::ranges::upper_bound(m_lines, index, {}, &Line::begin);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - m_lines.begin() - 1));
}

void TextArea::layOut() {
    const std::u32string characters = withComposition();
    wrap(characters);

    // Scroll as little as keeps the caret's line in sight, and leave no room below the last line.
    const auto sight = static_cast<std::size_t>(linesInSight());
    const std::size_t caretLine = lineOf(caret() + compositionLength());
    m_firstShown = std::clamp(m_firstShown, caretLine + 1 - std::min(caretLine + 1, sight), caretLine);
    m_firstShown = std::min(m_firstShown, m_lines.size() - std::min(m_lines.size(), sight));

    std::u32string shown;
    for (std::size_t i = m_firstShown; i < std::min(m_lines.size(), m_firstShown + sight); ++i) {
        if (i > m_firstShown) shown += U'\n';
        shown.append(characters, m_lines[i].begin, m_lines[i].end - m_lines[i].begin);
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
    for (std::size_t i = line.begin; i < index; ++i) x += m_advances[i];
    return x;
}

std::size_t TextArea::indexAt(Vec2 local) const {
    const auto row = static_cast<std::size_t>(std::max(0.f, (bounds().top() - local.y) / lineHeight()));
    const Line& line = m_lines[std::min(m_firstShown + row, m_lines.size() - 1)];
    std::size_t index = line.begin;
    for (float x = leftOf(line); index < line.end && x + m_advances[index] / 2 < local.x; ++index) {
        x += m_advances[index];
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
    for (std::size_t i = m_firstShown; i < std::min(m_lines.size(), lastShown); ++i) {
        const std::size_t from = std::max(m_lines[i].begin, caret());
        const std::size_t to = std::min(m_lines[i].end, composed);
        const float left = xOf(m_lines[i], from);
        if (from < to) canvas.fill(ink, {left, bottomOf(i), xOf(m_lines[i], to) - left, kStroke});
    }
    const std::size_t caretLine = lineOf(composed);
    if (caretLit() && caretLine >= m_firstShown && caretLine < lastShown) {
        canvas.fill(ink, {xOf(m_lines[caretLine], composed), bottomOf(caretLine), kStroke, lineHeight()});
    }
}

} // namespace gui
