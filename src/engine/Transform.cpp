/*
 * Builds affine maps from position, rotation, scale and skew, and carries rectangles and inverses
 * through them. Angles turn into radians only here.
 */
#include "engine/Transform.h"

#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

Transform Transform::of(Vec2 position, float rotation, Vec2 scale, Vec2 skew) {
    Transform result{scale.x, 0, 0, scale.y, position.x, position.y};
    if (rotation != 0) {
        const float sine = std::sin(rotation * kRadiansPerDegree);
        const float cosine = std::cos(rotation * kRadiansPerDegree);
        // With y pointing up, 90 degrees takes (1, 0) to (0, -1), which is clockwise.
        result = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
    }
    if (skew == Vec2{}) return result;
    return result * Transform{1, std::tan(skew.y * kRadiansPerDegree), std::tan(skew.x * kRadiansPerDegree), 1, 0, 0};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 origin = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // Negative edges move the corner: mirrored by a = -1, a width of 10 shifts x by -10 and still
    // measures 10.
    return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float det = determinant();
    if (det == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::max();
        return {0, 0, 0, 0, kNowhere, kNowhere};
    }
    // Doubling and then moving by 10 in x has determinant 4, so the inverse halves and moves by
    // -20 / 4 = -5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
