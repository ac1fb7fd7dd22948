#pragma once

#include "engine/Sprite.h"

namespace engine {

/// An outline `width` units thick around a picture as it is drawn at `size`. The sprite is detached and centred on
/// (0, 0): add it to the picture's node at a negative z.
Ref<Sprite> createStroke(Engine& engine, const TexturePtr& texture, Size size, float width, Color color);

/// The same for a sprite, placed so that `sprite.addChild(stroke)` puts it right behind the picture.
Ref<Sprite> createStroke(const Sprite& sprite, float width, Color color, int opacity = 255);

} // namespace engine
