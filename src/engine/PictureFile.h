#pragma once

#include "engine/Bitmap.h"

#include <future>
#include <string>

namespace engine {

class PictureDecoder;

/// Decodes a picture file each time its pixels are taken. A large one starts on the decoder's thread once it is
/// expected, so that it decodes while the frame is built and the graphics device makes its pages.
class PictureFile {
public:
    PictureFile(PictureDecoder& decoder, std::string file, PixelSize size);
    PictureFile(const PictureFile&) = delete;

    /// Starts decoding a large picture, unless it is under way already.
    void expect();
    /// Waits for what `expect` started, decoding other pictures meanwhile, or decodes now. Empty when the file cannot
    /// be decoded.
    std::optional<Bitmap> take();

private:
    PictureDecoder& m_decoder;
    std::string m_file;
    bool m_large;
    std::future<std::optional<Bitmap>> m_decoding;
};

} // namespace engine
