/*
 * Works out where each bone stands, and in what colour, at a time of a movement, and from that the
 * box a movement covers. Bones are first posed by their own tracks and then joined to their
 * parents, which works in one pass because parents come earlier in the list.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

std::uint8_t channel(const Track& track, float time, std::uint8_t rest) {
    // Adding a half before the cut rounds to nearest: 127.6 becomes 128, while 255 stays 255.
    return static_cast<std::uint8_t>(std::clamp(track.at(time, rest), 0.f, 255.f) + 0.5f);
}

ArmatureData::BonePose poseOf(const ArmatureData::Bone& bone, const ArmatureData::BoneTracks& tracks, float time) {
    const std::uint8_t opacity = channel(tracks.opacity, time, bone.color.a);
    if (opacity == 0) return {{}, kTransparent};
    // Offsets and turns add to the bone's rest pose, and scales multiply it: a rest scale of 2
    // with a track at 0.5 gives 1.
    return {Transform::of(bone.position + Vec2{tracks.x.at(time, 0), tracks.y.at(time, 0)},
                          bone.rotation + tracks.rotation.at(time, 0),
                          {bone.scale.x * tracks.scaleX.at(time, 1), bone.scale.y * tracks.scaleY.at(time, 1)}),
            {channel(tracks.red, time, bone.color.r), channel(tracks.green, time, bone.color.g),
             channel(tracks.blue, time, bone.color.b), opacity}};
}

Rect around(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

} // namespace

void ArmatureData::pose(const Movement& movement, float time, std::span<BonePose> poses) const {
    static const BoneTracks kStill;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        BonePose& pose = poses[index];
        pose = poseOf(bone, movement.tracks.empty() ? kStill : movement.tracks[index], time);
        if (bone.parent < 0 || pose.color.a == 0) continue;
        // Already in the armature's space, as the parent was posed earlier in this loop.
        const BonePose& parent = poses[bone.parent];
        pose = {parent.transform * pose.transform, parent.color * pose.color};
    }
}

Rect ArmatureData::boundsOf(const Movement& movement) const {
    constexpr float kStep = 0.05f;
    std::vector<BonePose> poses(bones.size());
    std::optional<Rect> bounds;
    // Samples the movement from 0 on; the rest pose, with length 0, gets exactly one sample.
    for (float time = 0; time <= movement.length; time += kStep) {
        pose(movement, time, poses);
        for (const Part& part : parts) {
            if (poses[part.bone].color.a == 0) continue;
            const Rect box = poses[part.bone].transform.apply(part.rect);
            bounds = around(bounds.value_or(box), box);
        }
    }
    // Empty when no part was visible in any sample.
    return bounds.value_or(Rect{});
}

} // namespace engine
