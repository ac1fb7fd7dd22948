#include "engine/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
            const int right = std::min(2 * x + 1, width() - 1);
            const int below = std::min(2 * y + 1, height() - 1);
            const auto average = [&](std::uint8_t Color::*channel) {
                const int upper = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel;
                const int lower = at(2 * x, below).*channel + at(right, below).*channel;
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
            brush.at(x, y) = mix(kTransparent, kWhite, radius + 1 - distance);
        }
    }

    Bitmap result({width() + 2 * reach, height() + 2 * reach});
    const auto stamp = [&](int left, int top, unsigned alpha) {
        for (int y = 0; y < brush.height(); ++y) {
            for (int x = 0; x < brush.width(); ++x) {
                const auto cover = static_cast<std::uint8_t>(brush.at(x, y).a * alpha / 255);
                Color& pixel = result.at(left + x, top + y);
                if (cover > pixel.a) pixel = {cover, cover, cover, cover};
            }
        }
    };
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
