// The members of Bitmap that read and write picture files.

#include "engine/Bitmap.h"
#include "engine/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <memory>

#include <jpeglib.h>

namespace engine {
namespace {

// Limits the size a header may claim, since loadJpeg allocates the bitmap from it before decoding
// anything.
constexpr int kLargestSide = 16000;

// Past the end of the file each byte reads as 0xFF, so callers have to check the stream and not
// the value. The bytes 01 2C give 300.
unsigned readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (in.get() & 0xFF);
    return value;
}

// A PNG starts with 8 bytes of signature and then the header chunk's length and type, 4 bytes
// each, which puts the width at 16 and the height right after it. A value too large for an int
// turns negative, and readHeader refuses it.
PixelSize readPngSize(std::istream& in) {
    constexpr int kSizeOffset = 16;
    in.seekg(kSizeOffset);
    const auto width = static_cast<int>(readBigEndian(in, 4));
    return {width, static_cast<int>(readBigEndian(in, 4))};
}

// Walks from segment to segment until a frame header gives the size. The stream must stand just
// behind the two start bytes, where readHeader leaves it. A size of zero means that none was
// found.
PixelSize readJpegSize(std::istream& in) {
    constexpr unsigned kBaselineFrame = 0xFFC0;
    constexpr unsigned kProgressiveFrame = 0xFFC2;
    while (in) {
        const unsigned marker = readBigEndian(in, 2);
        const unsigned length = readBigEndian(in, 2);
        if (marker < 0xFF00 || length < 2) break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            in.ignore(1); // the precision
            // The file has the height before the width, so it is read into a variable first.
            const auto height = static_cast<int>(readBigEndian(in, 2));
            return {static_cast<int>(readBigEndian(in, 2)), height};
        }
        // The length counts its own two bytes, which are already read: a length of 16 leaves 14 to
        // skip.
        in.ignore(length - 2);
    }
    return {};
}

struct Header {
    PixelSize size;
    bool isJpeg = false;
};

std::optional<Header> readHeader(const std::string& file) {
    constexpr unsigned kPngStart = 0x8950;
    constexpr unsigned kJpegStart = 0xFFD8;
    std::ifstream in(file, std::ios::binary);
    const unsigned start = readBigEndian(in, 2);
    const PixelSize size = start == kPngStart ? readPngSize(in) : start == kJpegStart ? readJpegSize(in) : PixelSize{};
    // The stream is checked after the reading, which also catches a file that didn't open or that
    // ends within its header.
    if (!in || std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kLargestSide) return {};
    return Header{size, start == kJpegStart};
}

// The manager must stay the first member, because the error handler gets a pointer to it and casts
// that to the whole struct.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf exit{};
};

/// Decodes straight into the bitmap's own pixels, with the library's usual settings; the alpha is filled in as the
/// rows are decoded. Nothing with a destructor is made between the jump's start and end.
bool decodeJpeg(std::FILE* in, Bitmap& bitmap) {
    JpegErrors errors;
    jpeg_decompress_struct decoder{};
    decoder.err = jpeg_std_error(&errors.manager);
    // The library expects this handler not to return, and its default one ends the process. The
    // jump turns an error into a failed decode.
    errors.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->exit, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    // Errors in the library calls below arrive here. The decoder starts out zeroed, so destroying
    // it is fine even when creating it failed.
    if (setjmp(errors.exit) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, in);
    jpeg_read_header(&decoder, TRUE);
    // Pictures with four components, such as CMYK, can't be converted to RGBA by the library; load
    // then tries the general decoder.
    if (decoder.num_components != 3 && decoder.num_components != 1) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    // The rows are written straight into memory sized from readHeader's result, so any
    // disagreement must end the decoding before the first row.
    if (static_cast<int>(decoder.output_width) != bitmap.width() ||
        static_cast<int>(decoder.output_height) != bitmap.height()) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    while (decoder.output_scanline < decoder.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(bitmap.data() +
                                               static_cast<std::ptrdiff_t>(decoder.output_scanline) * bitmap.width());
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

/// Without the surface that a general decoder makes and converts: a background is decoded on the way to its first
/// picture.
std::optional<Bitmap> loadJpeg(const std::string& file, PixelSize size) {
    // The file and the bitmap belong to this function and not to decodeJpeg, so the jump there
    // skips neither destructor.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    Bitmap bitmap(size);
    if (!decodeJpeg(in.get(), bitmap)) return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<PixelSize> Bitmap::measure(const std::string& file) {
    const auto header = readHeader(file);
    return header ? std::optional(header->size) : std::nullopt;
}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    if (const auto header = readHeader(file); header && header->isJpeg) {
        // A JPEG that fails here is not given up: it goes on to the general decoder below.
        if (auto decoded = loadJpeg(file, header->size)) return decoded;
    }
    sdl::Owned<SDL_Surface> surface(IMG_Load(file.c_str()));
    // A palette or a colour key needs the surface's own conversion; other pixels go straight into the bitmap.
    if (surface && (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.data(), surface->w * 4) != 0) {
        return std::nullopt;
    }
    // Formats without alpha come out opaque, and premultiplying would change nothing.
    if (SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) {
        std::ranges::transform(bitmap.m_pixels, bitmap.m_pixels.begin(),
                               [](Color pixel) { return pixel.premultiplied(); });
    }
    return bitmap;
}

void Bitmap::savePng(const std::string& file) const {
    std::vector<Color> straight(m_pixels.begin(), m_pixels.end());
    for (Color& pixel : straight) {
        // PNG stores colours that are not premultiplied, so the factor undoes it: at alpha 51 it
        // is 5, and a stored 20 stands for 100. The alpha is scaled too and has to be put back.
        // Alpha 0 would divide by zero, and 255 needs no change.
        if (pixel.a != 0 && pixel.a != 255) pixel = mix(kTransparent, pixel, 255.f / pixel.a).withAlpha(pixel.a);
    }
    // The surface only borrows the vector's pixels, so `straight` must outlive it.
    const sdl::Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width(), height(), 32,
                                                                             width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) sdl::fail("cannot write " + file);
}

} // namespace engine
