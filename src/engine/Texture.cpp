#include "engine/Texture.h"

#include "engine/Atlas.h"

namespace engine {

Texture::Texture(std::string path, PixelSize pixelSize, std::function<Bitmap()> fetch)
    : m_path(std::move(path)), m_pixelSize(pixelSize), m_fetch(std::move(fetch)) {}

Texture::~Texture() = default;

} // namespace engine
