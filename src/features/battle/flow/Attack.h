#pragma once

#include "features/battle/effects/AttackEffects.h"
#include "features/battle/flow/Fight.h"

namespace battle {

class FightGeneralCard;

/// The choreography of one step. The attacker moves and acts, frame events carry the blow from effect to effect, and
/// the last of them hands the targets their results.
///
/// It is a node so that it can be taken off the field: whatever reports to it afterwards is too late and unheard.
class Attack : public engine::Node {
public:
    /// `onEnd` is called once, when every target has shown its result.
    Attack(engine::Engine& engine, const Fight& fight, Step step, Done onEnd);

    void beginAtk();
    /// Gives up waiting: the targets get their results and the step ends.
    void abandon();
    /// Calls `done` when the attacker is back on its cell.
    void bringHome(Done done);

private:
    using Presentation = tables::SkillPresentation;

    /// Wraps a call so that it does nothing once this attack is over.
    Done whileOn(Done call);
    bool isShowable() const;
    bool needsAttacker() const;
    void gainEnergy();

    void dispatch();
    void beginPhysicsAtk(FightGeneralCard& attacker);
    void moveThenAct(FightGeneralCard& attacker);
    engine::Vec2 destination() const;
    void beginSkillType();
    void fightAnimantEvent(std::string_view event);
    /// The first attack effect, projectiles or beams of the step, or else its hurt effects.
    void strike(Presentation::Kind kind);
    void hit();

    void callCard();
    void callTheResurrection();
    void updateGeneralData();
    void end();
    engine::Ref<Actor> actor(UnitId id) const;

    Fight m_fight;
    Step m_step;
    std::optional<Presentation> m_presentation;
    std::optional<AttackEffects> m_effects;
    engine::Ref<Actor> m_attacker;
    Done m_onEnd;
    bool m_bPlayAtkEffect = false;
    bool m_bPlayHurtEvent = false;
};

} // namespace battle
