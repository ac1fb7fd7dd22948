#include "engine/TextBlock.h"

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Fonts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// From the middle of a Chinese character down to the baseline, in type sizes.
constexpr float kBaselineBelowMiddle = 0.38f;
constexpr float kFitTolerance = 0.01f;
/// How full a line must stay to break where words surely meet, or after an even count of Chinese characters.
constexpr float kClearBreakFill = 0.4f, kWordEndFill = 0.75f;
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…％,.;:?!)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
/// Little words that lean on the one before; a line begins with one only where it cannot break elsewhere.
constexpr std::u32string_view kLeaning = U"么吧了的吗呢啊呀";

bool isWide(char32_t character) {
    return character >= 0x2E80;
}

/// A Chinese character, as opposed to the punctuation and the Latin letters and numbers around it.
bool isIdeograph(char32_t character) {
    return (character >= 0x3400 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

/// A number and the Chinese unit after it, as 1回合, go together where they can.
bool endsNumber(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'%';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || isWide(before) || isWide(after);
}

/// How glyphs map to the screen's pixels under one transform.
class Raster {
public:
    Raster(const Transform& transform, float pixelScale, float typeSize)
        : m_origin{transform.tx, transform.ty}, m_pixelScale(pixelScale) {
        const float wanted = typeSize * pixelScale * zoomStep(transform);
        pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, Fonts::kLargestPixelSize);
        m_isCrisp = wanted <= Fonts::kLargestPixelSize && transform.b == 0 && transform.c == 0 &&
                    std::abs(transform.a - 1) < 1e-3f && std::abs(transform.d - 1) < 1e-3f;
        unitsPerPixel = m_isCrisp ? 1 / pixelScale : typeSize / pixelSize;
    }

    /// Unscaled upright text is put on whole pixels, where it stays sharp.
    Rect place(Vec2 pen, const Rect& area) const {
        if (m_isCrisp) {
            const Vec2 pixel = (pen + m_origin) * m_pixelScale;
            pen = Vec2{std::round(pixel.x), std::round(pixel.y)} / m_pixelScale - m_origin;
        }
        const Vec2 corner = pen + area.origin() * unitsPerPixel;
        return {corner.x, corner.y, area.width * unitsPerPixel, area.height * unitsPerPixel};
    }

    int pixelSize;
    float unitsPerPixel;

private:
    /// Only a few sizes are rendered, however a label grows and shrinks.
    static float zoomStep(const Transform& t) {
        const float squaredZoom = std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d);
        if (squaredZoom == 1) return 1;
        return std::exp2(std::clamp(std::ceil(std::log2(squaredZoom) - 0.3f), -2.f, 3.f) / 2);
    }

    Vec2 m_origin;
    float m_pixelScale;
    bool m_isCrisp;
};

} // namespace

TextBlock::TextBlock(Engine& engine, std::string text, const TextStyle& style)
    : m_fonts(&engine.fonts()), m_text(std::move(text)), m_style(style) {
    layOut();
}

void TextBlock::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void TextBlock::replaceText(std::string_view text) {
    if (text == m_text) return;
    m_text.assign(text);
    layOut();
}

void TextBlock::setStyle(const TextStyle& style) {
    if (style == m_style) return;
    m_style = style;
    layOut();
}

Size TextBlock::size() const {
    return {std::ranges::max(m_lines, {}, &Line::width).width, lineCount() * m_style.lineHeight * m_style.size};
}

std::string TextBlock::line(int index) const {
    const Line& line = m_lines.at(static_cast<std::size_t>(index));
    return base::utf8::encode(std::u32string_view(m_characters).substr(line.begin, line.end - line.begin));
}

void TextBlock::layOut() {
    m_characters.clear();
    m_advances.clear();
    for (std::string_view rest = m_text; !rest.empty();) {
        m_characters.push_back(base::utf8::takeFirst(rest));
        m_advances.push_back(m_fonts->advance(m_characters.back(), m_style.weight) * m_style.size);
    }
    m_lines.clear();
    for (std::size_t next = 0; next <= m_characters.size();) {
        m_lines.push_back(takeLine(next, next));
        if (!m_lines.back().isWrapped) keepLastLineCompany();
    }
}

std::size_t TextBlock::company(std::size_t begin, std::size_t end) const {
    return static_cast<std::size_t>(std::count_if(m_characters.begin() + static_cast<std::ptrdiff_t>(begin),
                                                  m_characters.begin() + static_cast<std::ptrdiff_t>(end),
                                                  [](char32_t c) { return kNeverFirst.find(c) == kNeverFirst.npos; }));
}

std::size_t TextBlock::runStart(std::size_t at) const {
    if (at >= m_characters.size() || !isIdeograph(m_characters[at])) return at;
    while (at > 0 && isIdeograph(m_characters[at - 1])) --at;
    return at;
}

void TextBlock::keepLastLineCompany() {
    // A paragraph does not end in one character alone, when the line before can give it more: that line breaks
    // again, where words meet by preference, keeping two characters itself.
    if (m_lines.size() < 2) return;
    Line& before = m_lines[m_lines.size() - 2];
    Line& last = m_lines.back();
    if (!before.isWrapped || company(last.begin, last.end) != 1) return;
    Line shorter, rest;
    int bestRank = -1;
    for (std::size_t at = before.begin + 2; at < before.end; ++at) {
        if (!mayBreakBetween(m_characters[at - 1], m_characters[at])) continue;
        const std::size_t start = runStart(at);
        std::size_t next = 0, afterRest = 0;
        Line candidate = takeLine(before.begin, next, at);
        Line candidateRest = takeLine(next, afterRest);
        if (candidate.end != at || candidateRest.isWrapped || candidateRest.end != last.end) continue;
        // Where words meet, by preference, unless that leaves the line before too short.
        const int rank = candidate.width >= m_style.wrapWidth * kClearBreakFill ? breakRank(at, start) : 0;
        if (rank < bestRank) continue;
        shorter = candidate;
        rest = candidateRest;
        bestRank = rank;
    }
    if (bestRank < 0) return;
    before = shorter;
    last = rest;
}

int TextBlock::breakRank(std::size_t at, std::size_t start) const {
    if (endsNumber(m_characters[at - 1])) return 0;
    if (!m_fonts->wordPairs().isKnown()) return start == at ? 2 : (at - start) % 2 == 0 ? 1 : 0;
    if (kLeaning.find(m_characters[at]) != kLeaning.npos) return 0;
    if (start == at) return 2;
    // Inside a run of Chinese characters: not through a pair that stands together, nor one character from its edge.
    const bool leavesOneAfter = at + 1 == m_characters.size() || !isIdeograph(m_characters[at + 1]);
    return at - start == 1 || leavesOneAfter || standsTogether(at) ? 0 : 1;
}

int TextBlock::pairFirmness(std::size_t at) const {
    if (at == 0 || at >= m_characters.size() || !isIdeograph(m_characters[at - 1]) || !isIdeograph(m_characters[at]))
        return 0;
    return m_fonts->wordPairs().firmness(m_characters[at - 1], m_characters[at]);
}

bool TextBlock::standsTogether(std::size_t at) const {
    // Of two overlapping pairs, as 法防 and 防御 in 魔法防御, the firmer holds its characters and the other parts.
    const int firmness = pairFirmness(at);
    return firmness > 0 && !(pairFirmness(at - 1) > firmness && standsTogether(at - 1)) &&
           !(pairFirmness(at + 1) > firmness && standsTogether(at + 1));
}

TextBlock::Line TextBlock::takeLine(std::size_t begin, std::size_t& next, std::size_t limit) const {
    // Chinese words are mostly two characters long, and nothing here knows where one ends; so a line breaks by
    // preference where words surely meet (at a space, after punctuation, beside Latin letters, before numbers) when
    // that leaves it two fifths full, and else inside a run of Chinese characters after an even count of them when
    // that costs the line little, so that names such as 初级经验药水 part as 初级经验 and 药水. Where the pairs of
    // characters that stand together in words are known, it is rather where none is split, as 提升 | 自己吧.
    const bool knowsWords = m_fonts->wordPairs().isKnown();
    const std::size_t wordEndReach = knowsWords ? 2 : 1;
    Line line{begin, begin};
    Line toLastBreak = line, toLastWordEnd = line, toLastClearBreak = line;
    std::size_t start = runStart(begin);
    for (; line.end < m_characters.size() && m_characters[line.end] != U'\n'; line.width += m_advances[line.end++]) {
        const char32_t character = m_characters[line.end];
        if (line.end > 0 && !(isIdeograph(character) && isIdeograph(m_characters[line.end - 1]))) start = line.end;
        if (m_style.wrapWidth <= 0 || line.end == begin) continue;
        if (mayBreakBetween(m_characters[line.end - 1], character)) {
            toLastBreak = line;
            const int rank = breakRank(line.end, start);
            if (rank == 2) toLastClearBreak = line;
            if (rank >= 1) toLastWordEnd = line;
        }
        const bool fits = character == U' ' || line.width + m_advances[line.end] <= m_style.wrapWidth + kFitTolerance;
        if (fits && line.end < limit) continue;
        if (line.end == limit && toLastBreak.end == limit) {
            line = toLastBreak;
        } else if (toLastClearBreak.end > begin && toLastClearBreak.width >= m_style.wrapWidth * kClearBreakFill) {
            line = toLastClearBreak;
        } else if (toLastWordEnd.end > begin && toLastWordEnd.end + wordEndReach >= toLastBreak.end &&
                   toLastWordEnd.width >= m_style.wrapWidth * kWordEndFill) {
            line = toLastWordEnd;
        } else if (knowsWords && toLastWordEnd.end > begin &&
                   toLastWordEnd.width >= m_style.wrapWidth * kClearBreakFill) {
            line = toLastWordEnd;
        } else if (toLastBreak.end > begin) {
            line = toLastBreak;
        }
        next = line.end;
        line.isWrapped = true;
        while (line.end > begin && m_characters[line.end - 1] == U' ') line.width -= m_advances[--line.end];
        return line;
    }
    next = line.end + 1;
    return line;
}

void TextBlock::draw(Canvas& canvas, const Paint& paint, const Rect& box) const {
    if (m_text.empty() || m_style.size <= 0) return;
    if (m_style.shadow != Vec2{}) {
        drawLayer(canvas, paint.transformed(Transform::of(m_style.shadow)), m_style.shadowColor, m_style.outline, box);
    }
    if (m_style.outline > 0) drawLayer(canvas, paint, m_style.outlineColor, m_style.outline, box);
    drawLayer(canvas, paint, m_style.color, 0, box);
}

void TextBlock::drawLayer(Canvas& canvas, const Paint& paint, Color color, float outline, const Rect& box) const {
    Paint ink = paint.tinted(color);
    if (std::exchange(ink.grey, false)) ink.color = ink.color.greyed(); // white glyphs need no grey copies
    const Raster raster(paint.transform, canvas.pixelScale(), m_style.size);
    const float lineHeight = m_style.lineHeight * m_style.size;

    float bottom = box.top() - (box.height - lineCount() * lineHeight) * leadingShare(m_style.verticalAlign);
    for (const Line& line : m_lines) {
        bottom -= lineHeight;
        const Rect area{box.x + (box.width - line.width) * leadingShare(m_style.align), bottom, line.width, lineHeight};
        if (!canvas.sees(ink, area.expanded(outline + m_style.size / 4))) continue;
        Vec2 pen{area.x, area.center().y - kBaselineBelowMiddle * m_style.size};
        for (std::size_t i = line.begin; i < line.end; pen.x += m_advances[i++]) {
            const auto& glyph =
                m_fonts->glyph(m_characters[i], m_style.weight, raster.pixelSize, outline / raster.unitsPerPixel);
            if (glyph.texture) canvas.draw(ink, *glyph.texture, raster.place(pen, glyph.area));
        }
    }
}

} // namespace engine
