/*
 * Makes an outline as a separate sprite, from a thickened copy of a texture that is enlarged to
 * make room for it. The second function fits that outline to an existing sprite.
 */
#include "engine/Stroke.h"

#include "engine/Engine.h"
#include "engine/TextureCache.h"

#include <fmt/core.h>

namespace engine {

Ref<Sprite> createStroke(Engine& engine, const TexturePtr& texture, Size size, float width, Color color) {
    if (!texture || Rect::of(size).isEmpty()) return engine.make<Sprite>();
    const PixelSize inner = texture->pixelSize();
    const Vec2 unitsPerPixel{size.width / inner.width, size.height / inner.height};
    // The width is converted to texture pixels. For 100 pixels shown over 50 units, a width of 2
    // gives a radius of 4, a margin of 8 and a picture of 108 pixels, shown over 54 units.
    const float radius = std::max(width, 0.f) / unitsPerPixel.x;
    const int margin = 2 * static_cast<int>(std::ceil(radius));
    const PixelSize outer{inner.width + margin, inner.height + margin};

    const auto stroke = engine.make<Sprite>(
        engine.textures().generate(fmt::format("<stroke {}>{}", radius, texture->path()), outer,
                                   [texture, radius] { return texture->pixels().dilated(radius); }));
    stroke->setSize({outer.width * unitsPerPixel.x, outer.height * unitsPerPixel.y});
    stroke->setTint(color);
    stroke->setOpacity(color.a);
    // A negative z puts the stroke behind its parent's own content.
    stroke->setZ(-1);
    return stroke;
}

Ref<Sprite> createStroke(const Sprite& sprite, float width, Color color, int opacity) {
    const auto stroke = createStroke(sprite.engine(), sprite.picture().texture, sprite.size(), width, color);
    // The centre is in the sprite's own space, so the stroke fits when added as its child.
    stroke->setPosition(sprite.bounds().center());
    stroke->setFlippedX(sprite.picture().flippedX);
    stroke->setFlippedY(sprite.picture().flippedY);
    // Replaces the opacity taken from the colour's alpha.
    stroke->setOpacity(opacity);
    return stroke;
}

} // namespace engine
