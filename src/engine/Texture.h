#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <array>
#include <functional>
#include <memory>

namespace engine {

class Atlas;
struct AtlasSlot;

/// A picture whose size is known at once and whose pixels are fetched when it is first drawn.
class Texture {
public:
    static constexpr float kPixelsPerUnit = 2;

    /// `expect` hears that the pixels will soon be fetched.
    Texture(std::string path, PixelSize pixelSize, std::function<Bitmap()> fetch, std::function<void()> expect = {});
    ~Texture();

    const std::string& path() const { return m_path; }
    /// In logical units.
    Size size() const { return {m_pixelSize.width / kPixelsPerUnit, m_pixelSize.height / kPixelsPerUnit}; }
    PixelSize pixelSize() const { return m_pixelSize; }
    /// Fetches the pixels anew.
    Bitmap pixels() const { return m_fetch(); }

private:
    friend class Atlas;

    std::string m_path;
    PixelSize m_pixelSize;
    std::function<Bitmap()> m_fetch;
    std::function<void()> m_expect;
    mutable std::array<std::unique_ptr<AtlasSlot>, 4> m_slots; // plain or grey, whole or halved
};

/// Holding one spares the texture from a purge.
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
