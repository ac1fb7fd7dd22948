#pragma once

#include "engine/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class PictureDecoder;

class TextureCache {
public:
    TextureCache(Assets& assets, PictureDecoder& decoder) : m_assets(assets), m_decoder(decoder) {}

    /// Never null: a missing or corrupt file is reported once and shows as a placeholder.
    TexturePtr get(std::string_view path);
    /// The same, but null for an empty path, which stands for no picture.
    TexturePtr getOptional(std::string_view path) { return path.empty() ? nullptr : get(path); }
    /// A picture made by code, cached under `key`.
    TexturePtr generate(const std::string& key, PixelSize size, std::function<Bitmap()> paint);

    bool contains(std::string_view path) const { return m_textures.contains(path); }
    std::size_t count() const { return m_textures.size(); }
    /// Forgets the textures that nobody holds.
    void purge();

private:
    TexturePtr load(const std::string& path);

    Assets& m_assets;
    PictureDecoder& m_decoder;
    std::map<std::string, TexturePtr, std::less<>> m_textures;
};

} // namespace engine
