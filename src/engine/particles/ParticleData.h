#pragma once

#include "engine/PartBlend.h"
#include "engine/Texture.h"

#include <limits>
#include <string_view>
#include <vector>

namespace engine {

class TextureCache;

/// The content of a particle file; docs/formats.md explains the fields.
struct ParticleData {
    struct Range {
        float low = 0;
        float high = 0;
    };
    struct Emitter {
        TexturePtr texture;
        PartBlend blend = PartBlend::Normal;
        float rate = 0;
        int burst = 0;
        float duration = std::numeric_limits<float>::infinity();
        bool warm = false;
        bool free = false;
        bool align = false;
        Range life, x, y, radius, direction, speed, orbit, sway, size, rotation, spin;
        Vec2 gravity;
        float drag = 0;
        std::vector<float> scale, opacity;
        std::vector<Color> tint;

        /// The most particles that can live at once.
        std::size_t capacity() const { return burst + static_cast<std::size_t>(rate * life.high) + 2; }
    };

    static ParticleData parse(std::string_view text, TextureCache& textures);

    std::vector<Emitter> emitters;
    std::vector<const Texture*> pictures; ///< Of the emitters, each once.
};

} // namespace engine
