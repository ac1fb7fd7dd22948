#pragma once

#include "engine/Paint.h"

#include <string_view>

namespace engine {

/// How one picture of an armature or a particle system blends.
enum class PartBlend : std::uint8_t {
    Normal, ///< As its node does.
    Add,
    Solid, ///< Normally, even on an additive node: light alone would vanish on a bright backdrop.
};
inline constexpr std::string_view kPartBlendNames[] = {"normal", "add", "solid"};

constexpr Paint blended(Paint paint, PartBlend blend) {
    if (blend != PartBlend::Normal) paint.blend = blend == PartBlend::Add ? Blend::Additive : Blend::Normal;
    return paint;
}

} // namespace engine
