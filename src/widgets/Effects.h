#pragma once

#include <functional>
#include <string_view>

#include "engine/armature/Armature.h"
#include "gui/Widget.h"

namespace core {
struct Context;
}

/// Each gives an empty handle for an empty name and for an armature that cannot be made.
namespace widgets {

struct EffectOptions {
    bool removeWhenDone = false; ///< At the end of its first pass, looping or not.
    int movement = 0;
    std::optional<float> length;   ///< Of a pass, in seconds, in place of the file's.
    std::function<void()> endCall; ///< After the removal.
};

/// A detached effect that is playing.
gui::Ref<engine::Armature> createEffect(core::Context& context, std::string_view name, EffectOptions options = {});

/// The animated face of a skill card, which goes from one of its movements to another at random.
gui::Ref<engine::Armature> createSkillCardEffect(core::Context& context, std::string_view name,
                                                 EffectOptions options = {});

/// The glowing ring that draws the eye to a button. A button has one at most.
gui::Ref<engine::Armature> createSquarEffect(core::Context& context, engine::Node& button);
constexpr gui::Tag kHighlightRing{91019};

/// Runs an operation after a delay, unless the running scene has gone by then.
void callLater(core::Context& context, float seconds, std::function<void()> operation);

} // namespace widgets
