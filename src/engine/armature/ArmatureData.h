#pragma once

#include "engine/PartBlend.h"
#include "engine/Texture.h"
#include "engine/armature/Track.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextureCache;

/// The content of an armature file (docs/formats.md).
struct ArmatureData {
    struct Bone {
        int parent = -1; ///< An earlier bone, or none.
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Color color;
    };
    struct Part {
        std::size_t bone = 0;
        TexturePtr texture;
        Rect rect; ///< In the bone's space.
        int order = 0;
        PartBlend blend = PartBlend::Normal;
    };
    struct BoneTracks {
        Track x, y, rotation, scaleX, scaleY, opacity, red, green, blue;
    };
    struct FrameEvent {
        float time = 0;
        std::string name;
    };
    struct Movement {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<BoneTracks> tracks; ///< By bone; empty for the rest pose.
        std::vector<FrameEvent> events;
    };
    /// A bone in the armature's space. Its transform is not worked out while it is transparent.
    struct BonePose {
        Transform transform;
        Color color;
    };

    static ArmatureData parse(std::string_view text, TextureCache& textures);

    /// Fills `poses`, one for each bone.
    void pose(const Movement& movement, float time, std::span<BonePose> poses) const;
    /// The box around all that a movement shows; an empty movement is the rest pose.
    Rect boundsOf(const Movement& movement) const;

    Size size;
    std::vector<Bone> bones;
    std::vector<Part> parts;              ///< From back to front.
    std::vector<const Texture*> pictures; ///< Of the parts, each once.
    std::vector<Movement> movements;
};

} // namespace engine
