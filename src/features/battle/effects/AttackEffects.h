#pragma once

#include "engine/armature/Armature.h"
#include "features/battle/actors/Actor.h"
#include "tables/SkillPresentation.h"

namespace battle {

class Field;

/// Draws and sounds the effects of one step. Each `create` says whether it showed something whose frame events carry
/// the attack on; those go to `onEvent`.
class AttackEffects {
public:
    /// The step's targets must all be on the field. The step and the presentation must outlive this.
    AttackEffects(Field& field, const Step& step, const tables::SkillPresentation& presentation,
                  engine::Armature::FrameHandler onEvent);

    bool createBeginEffect();
    bool createAtkEffect();
    /// The first projectile to arrive ends them all and sends "createHurtEffect".
    bool createArrow();
    bool createLightningEffect();
    bool createHurtEffect();
    /// The effect in which a summoned or revived general appears; `onShow` is called once, at its height.
    void createShowEffect(Actor& actor, bool isSummon, Done onShow);

private:
    engine::Ref<engine::Armature> create(const tables::EffectCue& cue, float mirror);
    bool addAtkEffect(engine::Node& parent, engine::Vec2 position, float mirror);
    bool addAtkEffectAlong(const Actor& first);
    void createHurtMusic();
    engine::Ref<Actor> actor(UnitId id) const;
    /// The targets that the blow is aimed at.
    std::vector<engine::Ref<Actor>> struck() const;

    Field& m_field;
    const Step& m_step;
    const tables::SkillPresentation& m_presentation;
    engine::Armature::FrameHandler m_onEvent;
};

} // namespace battle
