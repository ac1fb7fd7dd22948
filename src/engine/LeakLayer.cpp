/*
 * Draws the dimmed area as a square patch with the hole painted into it, plus up to four plain
 * rectangles that fill the rest of the layer. The patch is one generated texture, scaled to the
 * radius at drawing time, so moving or resizing the hole repaints nothing.
 */
#include "engine/LeakLayer.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

constexpr int kPatchPixels = 256;
// In radii of the hole: half the side of the square patch that holds it, and the width of its soft edge.
constexpr float kPatchReach = 1.1f;
// The edge is centred on the radius and runs from 0.94 to 1.06 radii. `kPatchReach` must stay
// beyond 1.06, or the patch's border would show against the rectangles.
constexpr float kSoftEdge = 0.12f;

Bitmap paintPatch() {
    Bitmap patch({kPatchPixels, kPatchPixels});
    constexpr float kHalf = kPatchPixels / 2.f;
    for (int y = 0; y < kPatchPixels; ++y) {
        for (int x = 0; x < kPatchPixels; ++x) {
            const float radii = std::hypot(x + 0.5f - kHalf, y + 0.5f - kHalf) / kHalf * kPatchReach;
            patch.at(x, y) = mix(kTransparent, kWhite, (radii - 1) / kSoftEdge + 0.5f);
        }
    }
    return patch;
}

} // namespace

LeakLayer::LeakLayer(Engine& engine, Color color)
    : Layer(engine, color), m_hole(engine.textures().generate("<hole>", {kPatchPixels, kPatchPixels}, paintPatch)) {}

void LeakLayer::setHole(Vec2 center, float radius) {
    m_center = center;
    m_radius = std::max(radius, 0.f);
}

void LeakLayer::draw(Canvas& canvas, const Paint& paint) const {
    const Rect all = bounds();
    const Rect patch = Rect{m_center.x, m_center.y, 0, 0}.expanded(m_radius * kPatchReach);
    // `below` and `above` take the full width, `left` and `right` just the patch's height, so no
    // two overlap and dim twice.
    const Rect below{all.x, all.y, all.width, patch.y - all.y};
    const Rect above{all.x, patch.top(), all.width, all.top() - patch.top()};
    const Rect left{all.x, patch.y, patch.x - all.x, patch.height};
    const Rect right{patch.right(), patch.y, all.right() - patch.right(), patch.height};
    canvas.draw(paint, *m_hole, patch);
    for (const Rect& side : {below, above, left, right}) {
        if (!side.isEmpty()) canvas.fill(paint, side);
    }
}

} // namespace engine
