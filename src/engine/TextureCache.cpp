/*
 * Keeps one shared texture per path or key in a map and hands out the same one until a purge drops
 * it. A miss reads only the picture's size; decoding waits for the texture's fetch, and failure at
 * either stage yields a checkerboard.
 */
#include "engine/TextureCache.h"

#include "engine/Assets.h"
#include "engine/PictureFile.h"

namespace engine {
namespace {

constexpr PixelSize kPlaceholderSize{128, 128};

Bitmap placeholder(PixelSize size) {
    constexpr int kSquare = 16;
    Bitmap checks(size, Color::rgb(0x402040));
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Pixel (16, 0) sums to 1 and stays dark; (16, 16) sums to 2 and turns magenta.
            if ((x / kSquare + y / kSquare) % 2 == 0) checks.at(x, y) = Color::rgb(0xFF00FF);
        }
    }
    return checks;
}

} // namespace

TexturePtr TextureCache::get(std::string_view path) {
    if (const auto found = m_textures.find(path); found != m_textures.end()) return found->second;
    return load(std::string(path));
}

TexturePtr TextureCache::generate(const std::string& key, PixelSize size, std::function<Bitmap()> paint) {
    // Indexing inserts a null entry for a new key, filled next; for a known key, `size` and
    // `paint` are ignored.
    TexturePtr& texture = m_textures[key];
    if (!texture) texture = std::make_shared<Texture>(key, size, std::move(paint));
    return texture;
}

TexturePtr TextureCache::load(const std::string& path) {
    const auto file = m_assets.locate(path);
    const auto size = file ? Bitmap::measure(*file) : std::nullopt;
    if (!size) {
        if (file) m_assets.reportBroken(path, "it is no PNG or JPEG picture");
        return generate(path, kPlaceholderSize, [] { return placeholder(kPlaceholderSize); });
    }
    const auto picture = std::make_shared<PictureFile>(m_decoder, *file, *size);
    const auto fetch = [&assets = m_assets, path, picture, size = *size] {
        auto bitmap = picture->take();
        // The size was promised when the texture was made, so a picture that decodes to another
        // size counts as broken.
        if (bitmap && bitmap->size() == size) return std::move(*bitmap);
        assets.reportBroken(path, "it cannot be decoded");
        return placeholder(size);
    };
    return m_textures[path] = std::make_shared<Texture>(path, *size, fetch, [picture] { picture->expect(); });
}

void TextureCache::purge() {
    // A count of 1 is the map's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
