/*
 * Turns two armies into one field of fighters and computes their fight as steps for the client.
 * The constructor moves the fighters into the field and takes the record, which keeps the opening
 * state while the fighting changes the field. A round runs cards, turns and round end in that
 * order; cards and turns write into m_steps, which playRound hands out and empties. The winner is
 * looked for after each card and each turn, and once there is one, no further card or turn
 * follows.
 */
#include "devserver/battle/Battle.h"

#include <algorithm>
#include <set>

#include "devserver/battle/Deed.h"
#include "devserver/battle/Roster.h"
#include "tables/BuffVisual.h"
#include "tables/SkillPresentation.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

namespace wire = proto::battle;
using Action = tables::SkillEffect::Action;

constexpr int kMostRounds = 30;
constexpr int kRageWhenActing = 35;
constexpr int kCellsOfASide = 9;
constexpr int kAutomatic = 1;
constexpr int kManual = 2;
/// How often a side that plays by itself holds its cards back for a round.
constexpr double kPassChance = 0.3;

bool canAct(const Fighter& fighter) {
    using namespace tables::buff;
    const auto has = [&](int buff) { return fighter.buffs.contains(buff); };
    return fighter.isAlive() && !has(kStun) && !has(kFreeze) && !has(kSheep);
}

// Copies the unit as it stands, so its id and hit points must be set before.
void locate(const Fighter& fighter, wire::BattleLocation& location) {
    location.set_location(fighter.cell);
    *location.mutable_battlegeneral() = fighter.unit;
}

} // namespace

Battle::Battle(const tables::Tables& tables, Army left, Army right, std::uint64_t seed)
    : m_tables(tables), m_armies{std::move(left), std::move(right)}, m_random(seed) {
    deploy(0, *m_record.mutable_one());
    deploy(1, *m_record.mutable_two());
    // Reads skills off the field, so both sides have to be deployed first.
    listPresentations();
}

void Battle::deploy(int side, wire::BattleLineupGPB& lineup) {
    Army& army = m_armies[side];
    lineup.set_roleid(army.roleId);
    lineup.set_name(army.name);
    lineup.set_grade(army.grade);
    lineup.set_state(side == 0 ? kManual : kAutomatic);
    lineup.set_powervalue(army.energy);
    lineup.set_maxpowervalue(Army::kMaxEnergy);
    // The fighters leave the army here and live only in m_field from now on; the hand stays
    // behind. The dead are dropped before they get an id.
    for (Fighter& fighter : std::exchange(army.fighters, {})) {
        if (!fighter.isAlive()) continue;
        if (fighter.unit.id() == 0) fighter.unit.set_id(++m_lastId);
        fighter.side = side;
        fighter.rage = std::min(fighter.unit.initmp(), Deed::kFullRage);
        locate(m_field.emplace_back(std::move(fighter)), *lineup.add_location());
    }
    for (HandCard& held : army.hand) {
        if (held.card.id() == 0) held.card.set_id(++m_lastId);
        *lineup.add_skillcard() = held.card;
    }
    if (lineup.location().empty()) throw base::Failure("an army has nobody to fight");
}

void Battle::listPresentations() {
    std::set<int> used;
    const auto addSkillsOf = [&](const Fighter& fighter) {
        used.insert({fighter.plain.skillImg, fighter.special.skillImg});
    };
    std::ranges::for_each(m_field, addSkillsOf);
    for (const Army& army : m_armies) {
        for (const auto& [card, skill] : army.hand) {
            used.insert(skill.skillImg);
            if (skill.effect.action == Action::Summon) addSkillsOf(monsterFighter(skill.effect.figure, 1, 1));
        }
    }
    m_record.mutable_pics()->Add(used.begin(), used.end());
}

std::vector<std::int64_t> Battle::usefulCards(int side) {
    std::vector<std::int64_t> ids;
    for (const HandCard& held : m_armies[side].hand) {
        if (!placesFor(held, side).empty()) ids.push_back(held.card.id());
    }
    return ids;
}

wire::STCBattleStep Battle::playRound(const CardChoice& choice, const CardChoice& rightChoice) {
    // A round in which nobody can move is no message of its own.
    while (!isOver() && m_steps.step().empty()) {
        // No choice is played twice by this loop: a played card adds a step, which ends it. It
        // repeats only when nobody could act, and endRound shortens the buffs that held them each
        // time.
        playCard(0, choice);
        playCard(1, rightChoice);
        takeTurns();
        endRound();
    }
    m_steps.set_result(isOver() ? m_armies[*m_winner].roleId : 0);
    return std::exchange(m_steps, {});
}

wire::STCBattleStep Battle::playAll() {
    // Merging appends steps and overwrites the result, so the last round's winner remains.
    wire::STCBattleStep all;
    while (!isOver()) all.MergeFrom(playRound({.automatic = true}));
    return all;
}

void Battle::playCard(int side, const CardChoice& choice) {
    if (isOver() || (choice.automatic && m_random.chance(kPassChance))) return;
    Army& army = m_armies[side];
    const auto chosen = std::ranges::find_if(army.hand, [&](const HandCard& held) {
        const bool isWanted = choice.automatic || held.card.id() == choice.cardId;
        return isWanted && held.card.usepowernum() <= army.energy && !placesFor(held, side).empty();
    });
    if (chosen == army.hand.end()) return;

    const auto places = placesFor(*chosen, side);
    // Cell 3 of the right side is location 1 * 9 + 3 - 1 = 11. The default of -1 fits no place and
    // leads to the random pick, which has something to pick because cards without a place were
    // passed over.
    const auto aimed = std::ranges::find(places, choice.targetLocation,
                                         [](Place place) { return place.side * kCellsOfASide + place.cell - 1; });
    army.energy -= chosen->card.usepowernum();
    cast(side, *chosen, aimed != places.end() ? *aimed : m_random.pick(places));
    // Only after cast, which still reads the card through a reference into the hand.
    army.hand.erase(chosen);
    findWinner();
}

void Battle::cast(int side, const HandCard& held, Place place) {
    wire::BattleStepGPB& step = addStep(side, held.card.id(), held.skill);
    step.set_iscard(true);
    if (held.skill.effect.action == Action::Summon) return summon(held.skill, place, step);

    Deed deed(held.skill, nullptr, m_random);
    deed.performOn(targetsOf(m_field, held.skill.effect, place, m_random));
    if (m_tables.skillCardDataInfo().at(held.card.cardid()).hurtType == tables::SkillCard::Side::WholeField) {
        deed.performOn(targetsOf(m_field, held.skill.effect, {1 - place.side, place.cell}, m_random));
    }
    deed.describe(step);
}

// The card's amount replaces the monster's hit points. The newcomer joins before takeTurns draws
// up the order, so it can act in this same round.
void Battle::summon(const Skill& skill, Place place, wire::BattleStepGPB& step) {
    Fighter& fighter =
        m_field.emplace_back(monsterFighter(skill.effect.figure, m_armies[place.side].grade, place.cell));
    fighter.side = place.side;
    fighter.unit.set_id(++m_lastId);
    fighter.unit.set_maxhp(static_cast<int>(skill.amount));
    fighter.unit.set_currhp(fighter.unit.maxhp());
    step.set_behavtype(wire::do_summon);
    locate(fighter, *step.add_locations());
}

void Battle::takeTurns() {
    // These pointers hold through the loop because only cards add fighters, and they are played
    // earlier.
    Targets order;
    for (Fighter& fighter : m_field) order.push_back(&fighter);
    std::ranges::sort(order, {},
                      [](const Fighter* fighter) { return std::tuple(-fighter->speed, fighter->cell, fighter->side); });
    for (Fighter* fighter : order) {
        // Asked when the turn comes, so a fighter killed or stunned earlier in the round does not
        // act.
        if (!isOver() && canAct(*fighter)) act(*fighter);
        fighter->hasActed = true;
    }
}

void Battle::act(Fighter& fighter) {
    // A sealed fighter at full rage makes its plain attack and stays at the cap, so its special
    // can follow once the seal is gone.
    const bool isAnger = fighter.rage >= Deed::kFullRage && !fighter.buffs.contains(tables::buff::kSeal);
    const Skill& skill = isAnger ? fighter.special : fighter.plain;
    fighter.rage = isAnger ? 0 : std::min(fighter.rage + kRageWhenActing, Deed::kFullRage);
    if (isAnger) {
        int& energy = m_armies[fighter.side].energy;
        energy = std::min(energy + m_tables.battleEffectDataInfo().at(skill.skillImg).addE, Army::kMaxEnergy);
    }

    wire::BattleStepGPB& step = addStep(fighter.side, fighter.unit.id(), skill);
    step.set_isanger(isAnger);
    step.set_morale(fighter.rage);
    const bool helps = skill.effect.action == Action::Heal;
    const Place aim = helps ? Place{fighter.side, fighter.cell} : opponentOf(m_field, fighter);
    Deed deed(skill, &fighter, m_random);
    deed.performOn(targetsOf(m_field, skill.effect, aim, m_random));
    deed.describe(step);
    findWinner();
}

void Battle::endRound() {
    for (Fighter& fighter : m_field) {
        fighter.hasActed = false;
        for (auto& [id, buff] : fighter.buffs) --buff.rounds;
        std::erase_if(fighter.buffs, [](const auto& entry) { return entry.second.rounds <= 0; });
    }
    // The thirtieth round brings m_round from 29 to 30 and gives the right side the win. If that
    // round had no steps, the verdict waits for one that has, because playRound keeps looping
    // until there is something to send.
    if (++m_round >= kMostRounds && !isOver() && !m_steps.step().empty()) m_winner = 1;
}

void Battle::findWinner() {
    // The left side is checked first, so a card that kills the last fighters of both sides gives
    // the win to the right.
    if (living(m_field, 0).empty()) {
        m_winner = 1;
    } else if (living(m_field, 1).empty()) {
        m_winner = 0;
    }
}

std::vector<Place> Battle::placesFor(const HandCard& held, int side) {
    return usefulPlaces(m_field, m_tables.skillCardDataInfo().at(held.card.cardid()), side);
}

wire::BattleStepGPB& Battle::addStep(int side, std::int64_t attackerId, const Skill& skill) {
    wire::BattleStepGPB& step = *m_steps.add_step();
    step.set_attackerid(attackerId);
    step.set_roleid(m_armies[side].roleId);
    step.set_roundindex(m_round);
    step.set_skillimg(skill.skillImg);
    step.set_behavtype(wire::normal);
    step.set_morale(0);
    return step;
}

// The army stands on both sides because each needs a living fighter. The right one is shown, so
// the lineup carries the automatic state.
proto::battle::BattleLineupGPB shownLineup(const tables::Tables& tables, const Army& army) {
    return Battle(tables, army, army, 0).record().two();
}

} // namespace devserver
