/*
 * Provides the memory for pixels and the filters that work on a whole picture: greying, halving
 * and growing a silhouette. Each filter leaves its source alone and returns a new bitmap. The
 * allocator sends small pictures to the heap and large ones to mappings of their own, and it
 * decides by the pixel count alone, both when allocating and when freeing.
 */
#include "engine/Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kLargePage = 2 << 20;

/// The large pages that hold `count` pixels, or nothing for a picture that fits in a few small ones.
std::size_t largePagesFor(std::size_t count) {
    const std::size_t bytes = count * sizeof(Color);
    // Rounds up to whole large pages. At four bytes a pixel, 1024 by 512 pixels fill exactly one,
    // and a single pixel less goes to the heap.
    return bytes < kLargePage ? 0 : (bytes + kLargePage - 1) / kLargePage;
}

} // namespace

/// Straight from the system rather than the heap, which would keep the large pages once the picture is freed.
Color* PixelAllocator::allocate(std::size_t count) {
    const std::size_t pages = largePagesFor(count);
    if (pages == 0) return std::allocator<Color>().allocate(count);
    // A large page must start at a multiple of its size: the mapping is made a page longer and trimmed to one.
    const std::size_t length = pages * kLargePage;
    void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // The next multiple of the large page size. If the mapping starts 1 MiB short of one, 1 MiB is
    // cut off in front and 1 MiB behind; if it starts on one, the whole spare page goes from the
    // end.
    const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start) munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + length + kLargePage; end > aligned + length) {
        munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    }
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE); // only advice: without it, small pages serve
    return reinterpret_cast<Color*>(aligned);
}

void PixelAllocator::deallocate(Color* pixels, std::size_t count) {
    // Nothing records where the memory came from: the count must be the one it was allocated with,
    // so that the same branch and the same length come out.
    if (const std::size_t pages = largePagesFor(count); pages > 0) {
        munmap(pixels, pages * kLargePage);
    } else {
        std::allocator<Color>().deallocate(pixels, count);
    }
}

Bitmap::Bitmap(PixelSize size, Color fill)
    : m_size(size), m_pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

Bitmap Bitmap::greyed() const {
    Bitmap result = *this;
    for (Color& pixel : result.m_pixels) pixel = pixel.greyed();
    return result;
}

Bitmap Bitmap::halved() const {
    Bitmap result({(width() + 1) / 2, (height() + 1) / 2});
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // In an odd width or height the last column or row has no partner and is paired with
            // itself: a width of 5 gives 3 columns, the last of them made from column 4 alone.
            const int right = std::min(2 * x + 1, width() - 1);
            const int below = std::min(2 * y + 1, height() - 1);
            const auto average = [&](std::uint8_t Color::*channel) {
                const int upper = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel;
                const int lower = at(2 * x, below).*channel + at(right, below).*channel;
                // Adding 2 rounds to the nearest value: a sum of 6 gives 2 instead of 1.
                return static_cast<std::uint8_t>((upper + lower + 2) / 4);
            };
            result.at(x, y) = {average(&Color::r), average(&Color::g), average(&Color::b), average(&Color::a)};
        }
    }
    return result;
}

Bitmap Bitmap::dilated(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap brush({2 * reach + 1, 2 * reach + 1});
    for (int y = 0; y < brush.height(); ++y) {
        for (int x = 0; x < brush.width(); ++x) {
            const auto distance = static_cast<float>(std::hypot(x - reach, y - reach));
            // The amount is 1 at a distance of `radius` and 0 one pixel further out, which softens
            // the rim. With a radius of 1.5, a pixel 2 away gets 0.5.
            brush.at(x, y) = mix(kTransparent, kWhite, radius + 1 - distance);
        }
    }

    Bitmap result({width() + 2 * reach, height() + 2 * reach});
    const auto stamp = [&](int left, int top, unsigned alpha) {
        for (int y = 0; y < brush.height(); ++y) {
            for (int x = 0; x < brush.width(); ++x) {
                const auto cover = static_cast<std::uint8_t>(brush.at(x, y).a * alpha / 255);
                Color& pixel = result.at(left + x, top + y);
                // Keeps the strongest cover instead of adding up, so overlapping stamps don't
                // thicken the soft rim and their order doesn't matter.
                if (cover > pixel.a) pixel = {cover, cover, cover, cover};
            }
        }
    };
    // Whatever lies outside the picture is not solid, so solid pixels along its border count as
    // rim and are stamped.
    const auto isSolid = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < width() && y < height() && at(x, y).a == 255;
    };
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) {
                result.at(x + reach, y + reach) = kWhite; // the rim's stamps cover all that this one would
            } else if (at(x, y).a > 0) {
                stamp(x, y, at(x, y).a);
            }
        }
    }
    return result;
}

} // namespace engine
