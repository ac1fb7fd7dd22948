#pragma once

#include "features/battle/Done.h"

#include <string>

#include "engine/armature/Armature.h"
#include "features/battle/hud/HudTags.h"
#include "features/battle/model/Side.h"
#include "gui/Widget.h"

namespace core {
struct Context;
}
namespace tables {
struct SkillCard;
}

namespace battle {

/// The large card with its name, its stars, its cost in this battle and a shadow, detached. Empty for an unknown
/// template.
gui::Ref<gui::Widget> createBattleCard(core::Context& context, const HandCard& card);

/// What the card does at a grade; empty for a grade that it lacks.
std::string noteOf(const tables::SkillCard& rules, int grade);

/// Adds the sparks that a played card dissolves into, over a card at `position` on the HUD's `layer`. They remove
/// themselves, and then `done` runs, where given; at once when there are none, which leaves the handle empty.
gui::Ref<engine::Armature> addDissolve(core::Context& context, engine::Node& hud, engine::Vec2 position, float scale,
                                       Done done, int layer = hud::kEffectLayer);

/// The durations of a card's play are divided by this rather than by the battle speed.
constexpr float kCardPlaySpeed = 1.2f;
constexpr float kDissolveTime = 0.5f / kCardPlaySpeed;

} // namespace battle
