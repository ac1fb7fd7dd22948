/*
 * Works out what one skill does to its targets and keeps an outcome for each fighter it touches.
 * performOn applies the skill to the targets in turn and, with an actor, then settles rebounds and
 * the damage of the actor's own buffs. describe comes last and turns the outcomes and the
 * fighters' present state into the client's step. A deed without an actor is a card's: its amount
 * counts as it is, whatever the target's defence, and chance plays no part.
 */
#include "devserver/battle/Deed.h"

#include <algorithm>

#include "tables/BuffVisual.h"
#include "tables/SkillPresentation.h"

namespace devserver {
namespace {

using namespace tables::buff;
namespace wire = proto::battle;
using Action = tables::SkillEffect::Action;

constexpr int kRageWhenHit = 15;
constexpr double kDodgeChance = 0.04;
constexpr double kLeastCritChance = 0.06;
constexpr double kCritFactor = 2;
constexpr double kParryFactor = 0.5;
constexpr double kReboundShare = 0.3;

/// The curve of the fighting-force formula.
double chanceOf(double rating, const Fighter& fighter) {
    // A rating of 100 at grade 2 gives 100 / (150 + 100) = 0.4; however high the rating, the
    // chance stays below 2/3. The floor of 1 keeps the divisor above 0 for a rating of 0.
    return rating / (rating * 1.5 + 50 * std::max(1, fighter.unit.generalgrade()));
}

bool isMelee(const Skill& skill) {
    return skill.skillImg == tables::presentation::kPlainMelee || skill.skillImg == tables::presentation::kMonsterMelee;
}

void changeHp(Fighter& fighter, double change) {
    fighter.unit.set_currhp(
        static_cast<int>(std::clamp<double>(fighter.hp() + std::round(change), 0, fighter.unit.maxhp())));
    if (fighter.isAlive()) return;
    // Death wipes buffs and rage, so a revived fighter starts without either.
    fighter.buffs.clear();
    fighter.rage = 0;
}

void changeRage(Fighter& fighter, double change) {
    fighter.rage = std::clamp(fighter.rage + static_cast<int>(change), 0, Deed::kFullRage);
}

} // namespace

void Deed::performOn(const Targets& targets) {
    for (Fighter* target : targets) performOn(*target);
    if (!m_actor) return;
    // m_rebounded only grows, so a deed with an actor should come through here once; a card's may
    // come twice.
    hurtActor(m_rebounded, true);
    // The loop can walk the actor's own buffs because hurtActor leaves it a hit point; its death
    // would clear the map underway.
    for (const auto& [id, buff] : m_actor->buffs) hurtActor(buff.damage, false);
}

void Deed::describe(wire::BattleStepGPB& step) const {
    for (const auto& [fighter, hpBefore, behaviours] : m_outcomes) {
        wire::BattleTargetGPB& target = *step.add_target();
        target.set_generalid(fighter->unit.id());
        target.set_soldier(fighter->hp());
        // Lost hit points are positive, healed ones negative: going from 70 to 90 gives -20.
        target.set_upsoldier(hpBefore - fighter->hp());
        target.set_mp(fighter->rage);
        target.mutable_behavtype()->Add(behaviours.begin(), behaviours.end());
        for (const auto& [id, buff] : fighter->buffs) {
            wire::BattleBuffGPB& listed = *target.add_buff();
            listed.set_effectid(id);
            listed.set_round(buff.rounds);
            listed.set_value(buff.damage);
            listed.set_percentvalue(buff.percent);
        }
    }
}

Deed::Outcome& Deed::touch(Fighter& fighter) {
    // The first touch records the hit points, so it must come ahead of any change; later touches
    // add to the same outcome.
    const auto known = std::ranges::find(m_outcomes, &fighter, &Outcome::fighter);
    return known != m_outcomes.end() ? *known : m_outcomes.emplace_back(Outcome{&fighter, fighter.hp()});
}

void Deed::performOn(Fighter& target) {
    Outcome& outcome = touch(target);
    const auto show = [&](int behaviour) { outcome.behaviours.push_back(behaviour); };
    switch (m_skill.effect.action) {
        case Action::Damage: return strike(target, outcome);
        case Action::Heal:
            changeHp(target, power());
            putBuffs(target, m_skill.effect.percent, 0);
            return show(wire::normal);
        case Action::Revive:
            // At least 1 hit point, or rounding could leave the fighter dead.
            changeHp(target, std::max(1.0, target.unit.maxhp() * m_skill.amount / 100));
            return show(wire::normal);
        case Action::Buff: putBuffs(target, static_cast<int>(m_skill.amount), 0); return show(wire::DO_BUFF);
        case Action::Rage: changeRage(target, m_skill.amount); return show(wire::do_morale);
        case Action::Calm: changeRage(target, -m_skill.amount); return show(wire::do_morale);
        case Action::Summon: return;
    }
}

void Deed::strike(Fighter& target, Outcome& outcome) {
    // Cards are never dodged, parried or critical.
    const auto happens = [&](double chance) { return m_actor && m_random.chance(chance); };
    if (happens(kDodgeChance)) return outcome.behaviours.push_back(wire::miss);

    double damage = damageTo(target);
    // A parry rules out a critical hit. The critical branch tests the actor itself, because the
    // actor's rating is read before happens can say no to a card.
    if (happens(chanceOf(target.parry, target))) {
        damage *= kParryFactor;
        outcome.behaviours.push_back(wire::parry);
    } else if (m_actor && happens(kLeastCritChance + chanceOf(m_actor->crit, *m_actor))) {
        damage *= kCritFactor;
        outcome.behaviours.push_back(wire::crit);
    } else {
        outcome.behaviours.push_back(wire::normal);
    }
    changeHp(target, target.buffs.contains(kInvincible) ? 0 : -std::max(1.0, damage));
    // The dead gain no rage or buffs, which would undo the clearing in changeHp, and do not
    // rebound.
    if (!target.isAlive()) return;

    changeRage(target, kRageWhenHit);
    putBuffs(target, m_skill.effect.percent, damage);
    if (isMelee(m_skill) && happens(chanceOf(target.rebound, target))) m_rebounded += target.attack * kReboundShare;
}

double Deed::damageTo(const Fighter& target) const {
    const double exposure = std::max(0.1, 1 + target.buffShare(kDamageTakenUp) - target.buffShare(kDamageTakenDown));
    if (!m_actor) return power() * exposure;

    const double defence = m_actor->isPhysical ? target.physicalDefence * (1 + target.buffShare(kPhysicalDefenceUp))
                                               : target.magicDefence * (1 + target.buffShare(kMagicDefenceUp));
    // Defence 120 at grade 10 stops 120 / (120 + 120), half the blow; the share stays below 1
    // however high the defence.
    const double stopped = defence / (defence + 12 * std::max(1, target.unit.generalgrade()));
    return power() * (1 - stopped) * exposure * m_random.uniform(0.92, 1.08);
}

void Deed::putBuffs(Fighter& target, int percent, double hit) {
    for (const int id : m_skill.effect.buffs) {
        // A buff already there is replaced, not added to. A hit of 250 at 20 percent poisons for
        // 50 a turn.
        const bool wounds = id == kPoison || id == kBurning;
        // Buffs run down as a round begins, so one who has had this round's turn needs a round more.
        target.buffs[id] = {m_skill.effect.rounds + target.hasActed, percent,
                            wounds ? static_cast<int>(hit * percent / 100) : 0};
    }
}

/// Rebounds, poison and burning are settled in the victim's own step. They never take its last hit point.
void Deed::hurtActor(double damage, bool isRebound) {
    // With 10 hit points left, a damage of 25 is cut to 9.
    damage = std::min<double>(damage, m_actor->hp() - 1);
    if (damage < 1 || m_actor->buffs.contains(kInvincible)) return;
    Outcome& outcome = touch(*m_actor);
    changeHp(*m_actor, -damage);
    // This code in first place keeps the skill's own effects and projectiles off its actor.
    if (outcome.behaviours.empty()) outcome.behaviours.push_back(wire::DO_BUFF);
    if (isRebound) outcome.behaviours.push_back(wire::beRebound);
}

double Deed::power() const {
    if (!m_actor) return m_skill.amount;
    const double raised = m_actor->buffShare(m_actor->isPhysical ? kPhysicalAttackUp : kMagicAttackUp);
    const double lowered = m_actor->buffShare(m_actor->isPhysical ? kPhysicalAttackDown : kMagicAttackDown);
    // Attack 200, raised by 0.3 and lowered by 0.1, at amount 150 gives 200 * 1.2 * 150 / 100 =
    // 360.
    return m_actor->attack * std::max(0.1, 1 + raised - lowered) * m_skill.amount / 100;
}

} // namespace devserver
