/*
 * Turns the server's battle messages into the model that the field and the HUD share.
 * `conversionServerInfo` comes first: it decides which line-up stands on the left and builds both
 * sides against one common set of general ids. The steps are converted afterwards against that
 * state, whose role ids tell which camp acts or summons. Entries that cannot be placed are logged
 * and skipped, so one bad general does not cost the whole battle.
 */
#include "features/battle/model/Conversion.h"

#include "base/Log.h"
#include "protocol/battle.pb.h"

namespace battle {
namespace {

namespace wire = proto::battle;

/// A side of this role id stands on the left, whichever of the two it is.
constexpr std::int64_t kAlwaysLeft = 7777;

std::optional<Unit> unitOf(const wire::BattleLocation& entry, Camp camp, const base::Log& log) {
    const wire::BattleGeneralGPB& general = entry.battlegeneral();
    // Cells run from 1 to 9, so an entry on 0 or 10 yields nothing, and both callers pass over it.
    if (!isCell(entry.location())) {
        log.warning("battle: general {} stands on no cell", general.id());
        return {};
    }
    return Unit{.id = general.id(),
                .camp = camp,
                .location = entry.location(),
                .pic = general.pic(),
                .name = general.name(),
                .soldiersGrade = general.soldiersgrade(),
                .initstar = general.initstar(),
                .generalId = general.generalid(),
                .maxHP = std::max(general.maxhp(), 1),
                .currHP = general.currhp(),
                .initMP = general.initmp(),
                .bossLV = general.bossgrade()};
}

HandCard cardOf(const wire::BattleSkillCard& card) {
    return {.id = card.id(),
            .cardId = card.cardid(),
            .grade = card.grade(),
            .star = card.star(),
            .initstar = card.initstar(),
            .usePowerNum = card.usepowernum()};
}

// `generals` is shared by both sides and holds the ids that stand somewhere at this moment, not
// all that were ever read.
Side sideOf(const wire::BattleLineupGPB& lineup, Camp camp, std::set<UnitId>& generals, const base::Log& log) {
    Side side{.name = lineup.name(), .roleID = lineup.roleid()};
    side.energy.value = std::max(lineup.powervalue(), 0);
    // Without a maximum in the message the model's default of 10 stays.
    if (lineup.has_maxpowervalue()) side.energy.max = std::max(lineup.maxpowervalue(), 0);
    for (const auto& entry : lineup.location()) {
        const auto unit = unitOf(entry, camp, log);
        if (!unit) continue;
        // A later entry on a held cell replaces the one there, which then stands nowhere; one under an id that
        // another general holds is left off and displaces nobody.
        const auto held = side.campList.find(unit->location);
        // Tells a repeated entry for the same general on the same cell, which is an update, from a
        // second general under a used id.
        const bool isHeldHere = held != side.campList.end() && held->second.id == unit->id;
        if (!isHeldHere && generals.contains(unit->id)) {
            log.warning("battle: two generals have the id {}", unit->id);
            continue;
        }
        // The displaced id is released before the new one is entered; for an update both are the
        // same, and the other order would lose it. If 5 holds cell 2 and 6 then takes it, a later
        // entry may place 5 on cell 3. The old unit must also be read before it is overwritten
        // below.
        if (held != side.campList.end()) generals.erase(held->second.id);
        generals.insert(unit->id);
        side.campList[unit->location] = *unit;
    }
    for (const auto& card : lineup.skillcard()) {
        // A card under an id already dealt takes its place, as a later entry takes a cell.
        if (HandCard* dealt = side.findCard(card.id())) {
            log.warning("battle: two cards have the id {}", card.id());
            *dealt = cardOf(card);
        } else {
            side.skillCardData.push_back(cardOf(card));
        }
    }
    return side;
}

Target targetOf(const wire::BattleTargetGPB& message) {
    Target target{.generalId = message.generalid(), .soldier = message.soldier(), .upSoldier = message.upsoldier()};
    // An absent value stays empty, which is not the same as a rage of 0.
    if (message.has_mp()) target.MP = message.mp();
    // The order is kept because `isBystander` looks at the first code. A code without an
    // enumerator is kept too and matches none of the checks.
    for (const int code : message.behavtype()) target.behavtype.push_back(static_cast<Behaviour>(code));
    for (const auto& buff : message.buff()) target.buff.push_back({buff.effectid(), buff.round()});
    return target;
}

/// `message` is a step or one of its targets.
template <class Message>
void addSummons(const Message& message, Step& step, const BattleState& state, const base::Log& log) {
    // Any role id but the left one counts as the right side here, whereas `campOf` gives `Other`
    // for a stranger.
    const Camp camp = message.roleid() == state.left.roleID ? Camp::Left : Camp::Right;
    for (const auto& entry : message.locations()) {
        if (auto unit = unitOf(entry, camp, log)) {
            unit->generalId = unit->bossLV = 0; // a summoned general neither talks nor wears a boss's frame
            step.callCard.push_back(std::move(*unit));
        }
    }
}

} // namespace

BattleState conversionServerInfo(const wire::BattleGPB& record, const std::set<UnitId>& bosses, const base::Log& log) {
    // The line-ups change places only if the second alone has the id; if both have it, the first
    // stays on the left.
    const bool isSwapped = record.one().roleid() != kAlwaysLeft && record.two().roleid() == kAlwaysLeft;
    std::set<UnitId> generals;
    BattleState state;
    // The left side is converted first, so when both sides name the same general, the left one
    // keeps it.
    state.left = sideOf(isSwapped ? record.two() : record.one(), Camp::Left, generals, log);
    state.right = sideOf(isSwapped ? record.one() : record.two(), Camp::Right, generals, log);
    for (Side* side : {&state.left, &state.right}) {
        for (auto& [cell, unit] : side->campList) unit.isBoss = bosses.contains(unit.id);
    }
    return state;
}

Step conversionStep(const wire::BattleStepGPB& message, const BattleState& state, const base::Log& log) {
    Step step{.attackerId = message.attackerid(),
              .camp = state.campOf(message.roleid()),
              .isCard = message.iscard(),
              .isAnger = message.isanger(),
              .skillImg = message.skillimg(),
              .roundIndex = message.roundindex()};
    if (message.has_morale()) step.morale = message.morale();
    // The step's own summons go into `callCard` ahead of those of its targets, which follow in the
    // order of the targets.
    addSummons(message, step, state, log);
    for (const auto& target : message.target()) {
        step.target.push_back(targetOf(target));
        addSummons(target, step, state, log);
    }
    return step;
}

std::vector<Step> conversionBattleStepData(const wire::STCBattleStep& steps, const BattleState& state,
                                           const base::Log& log) {
    std::vector<Step> converted;
    for (const auto& step : steps.step()) converted.push_back(conversionStep(step, state, log));
    return converted;
}

} // namespace battle
