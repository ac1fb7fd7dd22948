/*
 * Builds fonts whose glyphs are areas of a single picture, and measures and draws text with them.
 * A font comes from a JSON description or from a strip of equal cells, and either way it passes
 * through a cache, so callers that ask for the same font share it. Measuring and drawing both skip
 * characters without a glyph and step by the same advances, so the two agree.
 */
#include "engine/BitmapFont.h"

#include "base/Failure.h"
#include "base/Utf8.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/TextureCache.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

// Shares fonts by key and, when the engine purges, drops those no longer in use. The purge handler
// holds `this`, so a cache must not be moved, and m_fonts is declared before the connection so
// that the map exists by the time a purge can arrive.
class BitmapFont::Cache {
public:
    explicit Cache(Engine& engine) : m_onPurge(engine.purging.connect([this] { purge(); })) {}

    template <class Make>
    std::shared_ptr<const BitmapFont> get(const std::string& key, Make make) {
        // If `make` throws, an empty entry stays behind, and the next call for the key tries
        // again.
        auto& font = m_fonts[key];
        if (!font) font = std::make_shared<BitmapFont>(make());
        return font;
    }

private:
    void purge() {
        // A count of 1 means that only this map still holds the font.
        std::erase_if(m_fonts, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }

    std::map<std::string, std::shared_ptr<const BitmapFont>> m_fonts;
    base::Connection m_onPurge;
};

std::shared_ptr<const BitmapFont> BitmapFont::get(Engine& engine, std::string_view path) {
    // A description that can't be loaded gives an empty font, which is cached like any other and
    // is not read again until a purge drops it.
    return engine.service<Cache>().get(std::string(path), [&] { return load(engine, path); });
}

std::shared_ptr<const BitmapFont> BitmapFont::get(Engine& engine, const DigitStrip& strip) {
    const auto [width, height] = strip.cell;
    // The loops below step by the cell size and would never end with a size of zero.
    if (width < 1 || height < 1) throw base::Failure("the digit strip " + strip.path + " has no cell size");
    return engine.service<Cache>().get(fmt::format("{}|{}|{}|{}", strip.path, width, height, strip.first), [&] {
        BitmapFont font;
        font.m_texture = engine.textures().get(strip.path);
        font.m_lineHeight = strip.cell.height;
        const Rect picture = Rect::of(font.m_texture->size());
        const Size cell = strip.cell;
        // Goes through unsigned char, since a negative char would turn into a huge code point.
        char32_t character = static_cast<unsigned char>(strip.first);
        // Cells are numbered row by row, and one counts when its middle lies inside the picture.
        // In a width of 100, the fourth cell of 28 starts at 84 and has its middle at 98: it is
        // taken, clipped to 16, and still advances by 28.
        for (Vec2 at; at.y + cell.height / 2 < picture.height; at.y += cell.height) {
            for (at.x = 0; at.x + cell.width / 2 < picture.width; at.x += cell.width) {
                font.m_glyphs[character++] = {picture.intersection({at.x, at.y, cell.width, cell.height}), cell.width};
            }
        }
        return font;
    });
}

BitmapFont BitmapFont::load(Engine& engine, std::string_view path) {
    const auto content = engine.assets().read(path);
    if (!content) return {};
    try {
        const auto json = nlohmann::json::parse(*content);
        // The image's name is relative to the folder of the description.
        const auto image = std::filesystem::path(path).replace_filename(json.at("image").get<std::string>());
        BitmapFont font;
        font.m_texture = engine.textures().get(image.generic_string());
        font.m_lineHeight = json.at("lineHeight").get<float>();
        const Rect picture = Rect::of(font.m_texture->size());
        for (const auto& [character, numbers] : json.at("glyphs").items()) {
            // Fewer than five numbers throw a JSON exception, so the font is reported as broken
            // below.
            const auto [x, y, width, height, advance] = numbers.get<std::array<float, 5>>();
            font.m_glyphs[base::utf8::decode(character)[0]] = {picture.intersection({x, y, width, height}), advance};
        }
        return font;
    } catch (const nlohmann::json::exception& error) {
        engine.assets().reportBroken(path, error.what());
        return {};
    }
}

Size BitmapFont::measure(std::string_view text) const {
    float pen = 0;
    float width = 0;
    while (!text.empty()) {
        const auto found = m_glyphs.find(base::utf8::takeFirst(text));
        if (found == m_glyphs.end()) continue;
        // The last glyph counts with its whole area when that is wider than its advance: two
        // glyphs 14 wide that advance by 10 measure 24.
        width = pen + std::max(found->second.advance, found->second.area.width);
        pen += found->second.advance;
    }
    return {width, m_lineHeight};
}

void BitmapFont::draw(Canvas& canvas, const Paint& paint, std::string_view text, Vec2 origin) const {
    while (!text.empty()) {
        const auto found = m_glyphs.find(base::utf8::takeFirst(text));
        if (found == m_glyphs.end()) continue;
        // The glyph is centred in the line's height: one 16 high in a line of 20 is drawn 2 above
        // the origin.
        const auto& [area, advance] = found->second;
        const auto [width, height] = m_texture->size();
        // The area is measured from the picture's top, so its "top" is the glyph's lower edge.
        canvas.draw(paint, *m_texture, {origin.x, origin.y + (m_lineHeight - area.height) / 2, area.width, area.height},
                    {area.x / width, 1 - area.top() / height, area.width / width, area.height / height});
        origin.x += advance;
    }
}

} // namespace engine
