#pragma once

#include "engine/Paint.h"
#include "engine/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Canvas;
class Engine;

/// One picture of equal cells, in logical units, for consecutive characters.
struct DigitStrip {
    std::string path;
    Size cell;
    char first = '0';
};

/// Glyphs cut from one picture, for a single line of text. Characters that it lacks are skipped.
///
/// Its file is JSON, in logical units with y from the picture's top; the picture lies beside it:
///     {"image": "Num1.png", "lineHeight": 32, "glyphs": {"0": [x, y, width, height, advance]}}
class BitmapFont {
public:
    /// Never null: a missing or corrupt file is reported once and gives a font without glyphs.
    static std::shared_ptr<const BitmapFont> get(Engine& engine, std::string_view path);
    static std::shared_ptr<const BitmapFont> get(Engine& engine, const DigitStrip& strip);

    Size measure(std::string_view text) const;
    /// `origin` is the line's lower left corner.
    void draw(Canvas& canvas, const Paint& paint, std::string_view text, Vec2 origin) const;

private:
    struct Glyph {
        Rect area;
        float advance = 0;
    };
    class Cache;

    static BitmapFont load(Engine& engine, std::string_view path);

    TexturePtr m_texture;
    float m_lineHeight = 0;
    std::map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
