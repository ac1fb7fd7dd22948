#include "engine/PictureFile.h"

#include "engine/PictureDecoder.h"

namespace engine {
namespace {

/// Below this, handing a picture over would cost about as much as it saves.
constexpr long kLargePixels = 512 * 512;

} // namespace

PictureFile::PictureFile(PictureDecoder& decoder, std::string file, PixelSize size)
    : m_decoder(decoder),
      m_file(std::move(file)),
      m_large(static_cast<long>(size.width) * size.height >= kLargePixels) {}

void PictureFile::expect() {
    if (m_large && !m_decoding.valid()) m_decoding = m_decoder.decode(m_file);
}

std::optional<Bitmap> PictureFile::take() {
    return m_decoding.valid() ? m_decoder.await(m_decoding) : Bitmap::load(m_file);
}

} // namespace engine
