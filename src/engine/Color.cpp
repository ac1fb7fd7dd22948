/*
 * Blends two colours channel by channel; the clamp before the cast keeps an overshooting progress
 * from wrapping a channel around.
 */
#include "engine/Color.h"

#include "engine/Geometry.h"

namespace engine {

Color mix(Color from, Color to, float progress) {
    const auto channel = [progress](float a, float b) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(mix(a, b, progress)), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
