/*
 * Makes armature effects, sets them playing and, if asked, removes them after one pass. The makers
 * turn a name into a path and hand it to start, which refuses an empty path or a placeholder.
 * Attaching the effect is left to the caller, except for the button's ring, which is added to the
 * button here.
 */
#include "widgets/Effects.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "tables/AnimationPaths.h"

namespace widgets {
namespace {

gui::Ref<engine::Armature> start(core::Context& context, const std::string& path, EffectOptions options) {
    if (path.empty()) return {};
    const auto effect = context.engine.make<engine::Armature>(path);
    if (effect->isPlaceholder()) return {};
    effect->play(options.movement, options.length);
    if (!options.removeWhenDone) return effect;
    effect->onMovementEnd([effect, endCall = std::move(options.endCall)](auto, auto) {
        effect->removeFromParent();
        if (endCall) endCall();
    });
    return effect;
}

} // namespace

gui::Ref<engine::Armature> createEffect(core::Context& context, std::string_view name, EffectOptions options) {
    return start(context, tables::effectPath(name), std::move(options));
}

gui::Ref<engine::Armature> createSkillCardEffect(core::Context& context, std::string_view name, EffectOptions options) {
    const auto effect = start(context, tables::cardEffectPath(name), options);
    // An effect that removes itself is left to the callback set by start, and with a single
    // movement there is nothing to choose between.
    if (!effect || options.removeWhenDone || effect->movementCount() < 2) return effect;
    // With three movements the draw is from 0 to 2, and one may follow itself. The callback refers
    // to the context, which must outlive the effect.
    effect->onMovementEnd(
        [effect, &context](auto, auto) { effect->play(context.random.between(0, effect->movementCount() - 1)); });
    return effect;
}

gui::Ref<engine::Armature> createSquarEffect(core::Context& context, engine::Node& button) {
    if (const auto ring = button.childByTag(kHighlightRing)) return ring.as<engine::Armature>();
    const auto ring = createEffect(context, "UI_tanchutishi");
    if (!ring) return ring;
    ring->setTag(kHighlightRing);
    ring->setPosition(0, -3);
    ring->setBlend(engine::Blend::Additive);
    button.addChild(ring, 10);
    return ring;
}

void callLater(core::Context& context, float seconds, std::function<void()> operation) {
    context.engine.runningScene()->run(engine::act::after(seconds, std::move(operation)));
}

} // namespace widgets
