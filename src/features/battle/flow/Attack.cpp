/*
 * Plays one step of the battle, from the attacker's move to the targets' results. beginAtk()
 * prepares effects and dimming, dispatch() moves the attacker where the presentation asks, and
 * beginSkillType() starts the skill. From there strike(), hit() and updateGeneralData() follow one
 * another, called by frame events or directly where an effect is lacking. The two m_bPlay flags
 * let these overlapping routes meet without applying results twice. A step that cannot be shown
 * goes straight to its results, and end() calls m_onEnd once.
 */
#include "features/battle/flow/Attack.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/Battles.h"
#include "features/battle/actors/FightGeneralCard.h"
#include "features/battle/field/Field.h"
#include "features/battle/hud/Hud.h"

namespace battle {
namespace {

namespace act = engine::act;
using engine::Vec2;
using Skill = tables::SkillPresentation::Kind;
using Move = tables::SkillPresentation::Move;

/// How far in front of its target a close attacker appears.
constexpr float kReach = 200;
constexpr float kMiddleLine = 35;

} // namespace

Attack::Attack(engine::Engine& engine, const Fight& fight, Step step, Done onEnd)
    : Node(engine), m_fight(fight), m_step(std::move(step)), m_onEnd(std::move(onEnd)) {
    // Stays empty for a card, whose attackerId names a card rather than a figure.
    if (!m_step.isCard) m_attacker = actor(m_step.attackerId);
    if (const auto* presentation = fight.context.tables.getbattleEffectDataByKey(m_step.skillImg)) {
        m_presentation = *presentation;
    }
    // Later code dereferences a target's actor() without a check, which holds because strangers
    // are removed here.
    const auto strangers = std::erase_if(m_step.target, [this](const Target& one) { return !actor(one.generalId); });
    if (strangers > 0) fight.context.log.warning("battle: a step names {} who are not on the field", strangers);
}

engine::Ref<Actor> Attack::actor(UnitId id) const {
    return m_fight.field.roster().getGeneralCardByID(id);
}

Done Attack::whileOn(Done call) {
    return [self = engine::Ref(this), call = std::move(call)] {
        // Asked when the call comes, so a delayed action or effect that outlasts the attack does
        // nothing.
        if (self.isRunning()) call();
    };
}

bool Attack::needsAttacker() const {
    const Skill kind = m_presentation->skillType;
    // Reads m_presentation, so isShowable() checks that first. A card that moves, shoots or beams
    // needs an attacker it does not have, and so goes unshown.
    return !m_step.isCard || m_presentation->moveType != Move::None || kind == Skill::Projectile || kind == Skill::Beam;
}

bool Attack::isShowable() const {
    if (!m_presentation) return false;
    if (needsAttacker() && (!m_attacker || m_attacker->hp() <= 0)) return false;
    if (m_step.isCard && !m_fight.state.side(m_step.camp).findCard(m_step.attackerId)) return false;

    const Move move = m_presentation->moveType;
    const bool goesToTarget = move == Move::Melee || move == Move::BeforeTarget;
    // A summons is judged by its new units and returns before the target check, since its target
    // list may be empty.
    if (m_presentation->skillType == Skill::Summon) return !m_step.callCard.empty() && !goesToTarget;
    if (m_step.target.empty()) return false;
    return !goesToTarget || !actor(m_step.target.front().generalId)->data().isBoss;
}

void Attack::beginAtk() {
    // Comes before the check, so the energy is gained even when the step cannot be shown.
    if (m_step.isAnger && m_presentation) gainEnergy();
    if (!isShowable()) {
        m_fight.context.log.warning("battle: the step of {} with presentation {} cannot be shown", m_step.attackerId,
                                    m_step.skillImg);
        if (m_presentation && m_presentation->skillType == Skill::Projectile && !m_attacker) {
            m_fight.context.toasts.create(fmt::format("atkCard is nil:{}", m_step.attackerId));
        }
        return updateGeneralData();
    }
    const auto onEvent = [self = engine::Ref(this)](std::string_view event) {
        if (self.isRunning()) self->fightAnimantEvent(event);
    };
    // The effects exist before the handler is set, because frame events reach into them.
    m_effects.emplace(m_fight.field, m_step, *m_presentation, onEvent);
    m_fight.field.setFrameEvents(onEvent);

    const bool isBoss = m_attacker && m_attacker->data().isBoss;
    if ((m_step.isAnger || m_step.isCard) && !isBoss) m_fight.field.cardDim(m_step);
    if (m_step.isAnger && !isBoss) {
        // A rage skill is watched at the basic speed.
        engine().scheduler().setTimeScale(1.f / static_cast<float>(m_fight.battles.preferences.speedStep));
    }
    if (m_step.isCard && !m_step.isAnger) return m_fight.hud.presentCard(m_step, whileOn([this] { dispatch(); }));
    dispatch();
}

void Attack::gainEnergy() {
    m_fight.state.side(m_step.camp).energy.addE(m_presentation->addE);
    m_fight.hud.initShowE();
}

void Attack::dispatch() {
    const auto general = m_attacker.as<FightGeneralCard>();
    if (!general || m_presentation->moveType == Move::None) return beginSkillType();
    general->leaveCell();
    m_presentation->moveType == Move::Melee ? beginPhysicsAtk(*general) : moveThenAct(*general);
}

void Attack::beginPhysicsAtk(FightGeneralCard& attacker) {
    const BattleState& state = m_fight.state;
    const Vec2 forward{sign(m_step.camp), 0};
    // With forward +1 and a target at x 150, the attacker appears at -50, lunges to 50 and draws
    // back to 0.
    const Vec2 stand = actor(m_step.target.front().generalId)->position() - forward * kReach;
    attacker.fadeOut(0.1f);
    // The blow comes from frame events after beginAtk(), as this path skips beginSkillType(). The
    // return home is not wrapped in whileOn(), so it is asked for even after the attack has left
    // the scene.
    attacker.run(act::sequence(
        act::delay(state.paced(0.1f)), act::place(stand), act::call([&attacker] { attacker.fadeIn(0.15f); }),
        act::after(state.paced(0.1f), whileOn([this] { m_attacker->beginAtk(false, m_step.morale); })),
        act::delay(state.paced(0.45f)), act::moveBy(state.paced(0.1f), forward * 100), act::delay(state.paced(0.3f)),
        act::moveBy(state.paced(0.15f), forward * -50),
        act::after(state.paced(0.1f), [&attacker] { attacker.reductionMovePos(); })));
}

void Attack::moveThenAct(FightGeneralCard& attacker) {
    const BattleState& state = m_fight.state;
    attacker.run(act::sequence(act::eased(act::moveTo(state.paced(0.1f), destination()), engine::ease::backIn()),
                               act::call(whileOn([this] { beginSkillType(); })),
                               act::after(state.paced(1.2f), [&attacker] { attacker.reductionMovePos(); })));
}

Vec2 Attack::destination() const {
    const int cell = m_presentation->moveCell;
    switch (m_presentation->moveType) {
        case Move::OwnCell: return getCardPos(m_step.camp, cell);
        case Move::OpposingCell: return getCardPos(m_step.camp == Camp::Left ? Camp::Right : Camp::Left, cell);
        case Move::BeforeTarget: {
            // Measured from the target's cell, not from where its figure stands now: one cell
            // pitch in front, at a fixed height.
            const Unit& target = actor(m_step.target.front().generalId)->data();
            return {getCardPos(target.camp, target.location).x + kCellPitch * sign(target.camp), kMiddleLine};
        }
        default: return {m_presentation->movePos.x, m_presentation->movePos.y};
    }
}

void Attack::beginSkillType() {
    const Skill kind = m_presentation->skillType;
    const bool isBoss = m_attacker && m_attacker->data().isBoss;
    // The boss always plays its movement, whose own frame events strike; a general who summons or revives does not.
    if (isBoss) m_attacker->beginAtk(m_step.isAnger, m_step.morale);
    if (kind == Skill::Summon) return callCard();
    if (kind == Skill::Revive) return callTheResurrection();
    if (isBoss) return;
    if (!m_attacker) return strike(kind);
    m_attacker->beginAtk(m_step.isAnger, m_step.morale);
    // Without a begin effect a direct skill strikes at once; a projectile or beam waits for a
    // "createArrow" event.
    if (!m_effects->createBeginEffect() && kind == Skill::Direct) strike(kind);
}

void Attack::fightAnimantEvent(std::string_view event) {
    const Skill kind = m_presentation->skillType;
    // Passes the step's own kind, so for a direct skill this event does the work of
    // "createAtkEffect".
    if (event == "createArrow" && kind != Skill::Summon && kind != Skill::Revive) strike(kind);
    if (event == "createAtkEffect") strike(Skill::Direct);
    if (event == "createHurtEffect") hit();
    if (event == "hurtEvent") updateGeneralData();
}

void Attack::strike(Skill kind) {
    // An effect that the presentation lacks leaves the way free for the others of the step.
    const std::string& name = kind == Skill::Direct ? m_presentation->atkEffect.name : m_presentation->arrowEffect;
    if (name.empty()) return hit();
    if (std::exchange(m_bPlayAtkEffect, true)) return;
    bool isUnderWay = false;
    switch (kind) {
        case Skill::Direct: isUnderWay = m_effects->createAtkEffect(); break;
        case Skill::Projectile: isUnderWay = m_effects->createArrow(); break;
        case Skill::Beam: isUnderWay = m_effects->createLightningEffect(); break;
        default: break;
    }
    // Our figures send no blow of their own: what shows nothing to carry it on strikes at once.
    if (!isUnderWay) hit();
}

void Attack::hit() {
    // With a hurt effect the results wait for a "hurtEvent"; without one they are applied now.
    if (!m_effects->createHurtEffect()) updateGeneralData();
}

void Attack::callCard() {
    // Each unit has to report once, or the count is not reached and the step does not end. The
    // count leads to end() directly, bypassing updateGeneralData().
    const Done shown = afterAll(m_step.callCard.size(), whileOn([this] { end(); }));
    for (const Unit& unit : m_step.callCard) {
        const auto general = m_fight.field.place(unit).as<FightGeneralCard>();
        m_effects->createShowEffect(*general, true, [general, shown] { general->runSummonAction(shown); });
    }
}

void Attack::callTheResurrection() {
    const Done risen = afterAll(m_step.target.size(), whileOn([this] { updateGeneralData(); }));
    for (const Target& target : m_step.target) {
        const auto general = actor(target.generalId).as<FightGeneralCard>();
        // One whose revival is under way already is not called up twice.
        if (!general || general->isTheResurrection()) {
            // Still counts as risen: with three targets and one skipped, the other two complete
            // the count.
            risen();
            continue;
        }
        general->setTheResurrection(true);
        m_effects->createShowEffect(*general, false, [general, risen] {
            general->setTheResurrection(false);
            general->theResurrection(risen);
        });
    }
}

void Attack::updateGeneralData() {
    // Reached from hit(), a frame event, a revival, a refused step or abandon(); whichever comes
    // first applies the results.
    if (std::exchange(m_bPlayHurtEvent, true)) return;
    if (m_step.target.empty()) return end();
    Blow blow{.isCard = m_step.isCard};
    if (m_presentation) blow = {m_presentation->hurtCont, m_presentation->hurtDt, m_step.isCard};
    const Done updateEndMark = afterAll(m_step.target.size(), whileOn([this] { end(); }));
    for (const Target& target : m_step.target) actor(target.generalId)->hartEvent(target, blow, updateEndMark);
}

void Attack::abandon() {
    // Results are handed out before the end is reported. When their own count later calls end(),
    // it finds m_onEnd empty.
    updateGeneralData();
    end();
}

void Attack::end() {
    // Emptied before the call, so a second end(), even one made from within onEnd, does nothing.
    if (const Done onEnd = std::exchange(m_onEnd, {})) onEnd();
}

void Attack::bringHome(Done done) {
    const auto general = m_attacker.as<FightGeneralCard>();
    // Without a general to bring back, done still has to be called, or the caller would wait on.
    general ? general->reductionMovePos(std::move(done)) : done();
}

} // namespace battle
