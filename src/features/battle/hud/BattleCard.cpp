/*
 * Builds what the HUD shows of a hand card: the large card, the note for its grade and the sparks
 * at the end of its play.
 */
#include "features/battle/hud/BattleCard.h"

#include "core/Context.h"
#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"
#include "tables/SkillCard.h"
#include "widgets/Cards.h"
#include "widgets/Effects.h"

namespace battle {

gui::Ref<gui::Widget> createBattleCard(core::Context& context, const HandCard& card) {
    auto face = widgets::faceOfSkillCard(context.tables, card.cardId, card.grade);
    if (!face) return {};
    face->cardSkillEffect = true;
    face->grade = 0; // The cost stands on a gem of its own, large enough to be read in the hand.

    const auto widget = widgets::createCardTemplate(context, face);
    const auto dressing = gui::loadInto(*widget, "battle/cardDressing.json");
    dressing->setTextOf("cost", card.usePowerNum);
    // The negative order puts the shadow behind the card's other children.
    widget->addChild(gui::styled(context.engine, "hud.handShadow"), -2);
    return widget;
}

std::string noteOf(const tables::SkillCard& rules, int grade) {
    const tables::CardGrade* stair = rules.grade(grade);
    return stair ? stair->note : std::string();
}

gui::Ref<engine::Armature> addDissolve(core::Context& context, engine::Node& hud, engine::Vec2 position, float scale,
                                       Done done, int layer) {
    // `done` is copied into the effect rather than moved, since the branch below still needs it
    // when no effect could be made.
    const auto effect = widgets::createEffect(context, "cardDisappear", {.removeWhenDone = true, .endCall = done});
    if (!effect) {
        // Whoever waits for the sparks goes on even without them; `done` itself may be empty.
        if (done) done();
        return {};
    }
    effect->setPosition(position);
    effect->setScale(scale);
    effect->setBlend(engine::Blend::Additive);
    effect->setSpeed(kCardPlaySpeed);
    hud.addChild(effect, layer);
    return effect;
}

} // namespace battle
