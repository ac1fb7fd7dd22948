#pragma once

#include "engine/Paint.h"
#include "engine/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Fonts;

/// Text laid out in the system font, measured as soon as it changes. It is a value, for any node to draw as its
/// content; to measure a text, make one. Invalid UTF-8 shows as replacement characters.
class TextBlock {
public:
    explicit TextBlock(Engine& engine, std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    /// The same, into the room that the text has.
    void replaceText(std::string_view text);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    /// The longest line's width by the height of all lines. An empty text has one empty line.
    Size size() const;
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// One line as it is drawn, without the spaces that its wrapping swallowed.
    std::string line(int index) const;

    /// Aligns the lines within `box` as the style says; they are not cut to it.
    void draw(Canvas& canvas, const Paint& paint, const Rect& box) const;

    /// Characters [begin, end) of the text, without the spaces at which a line wraps; a line feed or a wrap follows.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool isWrapped = false; ///< Its paragraph goes on on the next line.
    };
    const std::vector<Line>& lines() const { return m_lines; }
    /// Of each character, line feeds included.
    const std::vector<float>& advances() const { return m_advances; }

private:
    void layOut();
    void keepLastLineCompany();
    /// Of the characters [begin, end), those that may start a line.
    std::size_t company(std::size_t begin, std::size_t end) const;
    /// Where the run of Chinese characters that holds `at` starts; `at` itself outside one.
    std::size_t runStart(std::size_t at) const;
    /// How well a line breaks before character `at`, in a run of Chinese characters from `start`: 2 where words
    /// surely meet, 1 where they seem to, 0 elsewhere.
    int breakRank(std::size_t at, std::size_t start) const;
    /// Of the known pair of Chinese characters either side of `at`; 0 where none is known.
    int pairFirmness(std::size_t at) const;
    /// Whether the characters either side of `at` stand together in a word.
    bool standsTogether(std::size_t at) const;
    /// A line from `begin` that ends at `limit` at the latest, and there when it may break there.
    Line takeLine(std::size_t begin, std::size_t& next, std::size_t limit = std::u32string::npos) const;
    void drawLayer(Canvas& canvas, const Paint& paint, Color color, float outline, const Rect& box) const;

    Fonts* m_fonts;
    std::string m_text;
    TextStyle m_style;
    std::u32string m_characters;
    std::vector<float> m_advances;
    std::vector<Line> m_lines;
};

} // namespace engine
