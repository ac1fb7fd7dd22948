/*
 * Constructor and destructor stand here because destroying the slots needs their full type, which
 * the header only declares.
 */
#include "engine/Texture.h"

#include "engine/Atlas.h"

namespace engine {

Texture::Texture(std::string path, PixelSize pixelSize, std::function<Bitmap()> fetch, std::function<void()> expect)
    : m_path(std::move(path)), m_pixelSize(pixelSize), m_fetch(std::move(fetch)), m_expect(std::move(expect)) {}

Texture::~Texture() = default;

} // namespace engine
