#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Large pictures take their memory in the system's large pages: a background of a few million pixels would otherwise
/// fault in a page of 4 KiB at a time, which costs more than decoding into it.
struct PixelAllocator {
    using value_type = Color;

    template <typename Other>
    struct rebind {
        using other = PixelAllocator; // holds only pixels
    };

    Color* allocate(std::size_t count);
    void deallocate(Color* pixels, std::size_t count);

    friend bool operator==(PixelAllocator, PixelAllocator) = default;
};

/// Pixels in memory, row by row from the top, with colours premultiplied by their alpha.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color fill = kTransparent);

    /// Decodes a PNG or JPEG file.
    static std::optional<Bitmap> load(const std::string& file);
    /// Reads only the file's header.
    static std::optional<PixelSize> measure(const std::string& file);
    /// Throws when the file can't be written.
    void savePng(const std::string& file) const;

    PixelSize size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    Color& at(int x, int y) { return m_pixels[index(x, y)]; }
    Color at(int x, int y) const { return m_pixels[index(x, y)]; }
    Color* data() { return m_pixels.data(); }
    const Color* data() const { return m_pixels.data(); }

    Bitmap greyed() const;
    /// Half as wide and high, rounded up.
    Bitmap halved() const;
    /// The white silhouette grown by `radius`; larger by `ceil(radius)` on every side.
    Bitmap dilated(float radius) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_size.width + x; }

    PixelSize m_size;
    std::vector<Color, PixelAllocator> m_pixels;
};

} // namespace engine
