/*
 * Runs a march whose whole position lives in the account's expedition record: progress, the
 * waiting band's portrait and strength, and the wounds of both sides. `go` advances onto a band,
 * `showBand` and `attack` rebuild that band through `woundedBand`, and `finish`, called when the
 * battle ends, writes the wounds back and moves past a beaten band. A filled `head` means that a
 * band is waiting, so `go` needs it empty and the other two need it filled. The handlers reach the
 * record through `recordOf`, which renews the daily counters when the day has changed.
 */
#include "devserver/challenges/Expedition.h"

#include <algorithm>

#include "devserver/Clock.h"
#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/battle/Battles.h"
#include "devserver/battle/Roster.h"
#include "protocol/expedition.pb.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::expedition;

// In the order they are filled: a band of three stands on 2, 4 and 6. The cells must differ, since
// wounds are stored by cell.
constexpr int kBandCells[]{2, 4, 6, 8, 5};
// `kChestGold` is paid out as award::SILVER.
constexpr int kChestSpar = 120, kChestGold = 8000;

/// The enemies wait at odd steps: an advance reaches one, a win moves past it.
int bandOf(int progress) {
    // Progress 5 gives 6 / 2 = band 3; a win makes it 6, and the next advance to 7 gives band 4.
    // The last band, 15, stands at progress 29.
    return (progress + 1) / 2;
}

// Heroes are recorded under their own id, enemies under their cell. Rage is kept as mp and returns
// through `set_initmp`.
ExpeditionGeneral woundsOf(std::int64_t id, const Fighter& fighter) {
    ExpeditionGeneral wounds;
    wounds.set_id(id);
    wounds.set_hp(fighter.hp());
    wounds.set_mp(fighter.rage);
    return wounds;
}

} // namespace

Expedition::Expedition(Context& context, Battles& battles) : m_context(context), m_battles(battles) {
    context.socket.bind(code::EXPEDITION_GET_INFO, this, &Expedition::sendInfo);
    context.socket.bind(code::EXPEDITION_GO, this, &Expedition::go);
    context.socket.bind(code::EXPEDITION_GET_NPC_INFO, this, &Expedition::showBand);
    context.socket.bind(code::EXPEDITION_ATTACK, this, &Expedition::attack);
    context.socket.bind(code::EXPEDITION_GET_AWARD, this, &Expedition::claimChest);
    context.socket.bind(code::EXPEDITION_REFRESH, this, &Expedition::refresh);
}

// `step` is the band's number from `bandOf`, not the progress. Nothing here is drawn at random, so
// a rebuilt band matches the wounds stored for its cells. A level 20 player at step 7 meets grade
// 20 - 4 + 3 = 19 and 3 + 6 / 5 = 4 monsters.
Army Expedition::bandAt(int step, int playerLevel, double strength) {
    static const std::vector<std::string_view> figures = monsterFigures();
    Army band{.name = "远征之敌", .grade = std::max(1, playerLevel - 4 + step / 2)};
    const int size = std::min<int>(3 + (step - 1) / 5, std::size(kBandCells));
    for (int index = 0; index < size; ++index) {
        const auto figure = figures[static_cast<std::size_t>(step * 5 + index * 3) % figures.size()];
        band.fighters.push_back(monsterFighter(figure, band.grade, kBandCells[index], strength));
        band.fighters.back().unit.set_id(kBandCells[index]);
    }
    return band;
}

// Scales a plain monster up to the formation's average hero, then by the band's number: 0.215 for
// the first, 1.125 for the fifteenth. If heroes average 4040 hit points and band 10 has grade 31,
// a plain monster has 1010, so the result is 4 x 0.8 = 3.2.
double Expedition::strengthAt(state::Account& account, int step) const {
    // A monster of strength 1 has 80 + 30 x its level hit points, and hits in proportion.
    const double monster = 80 + 30.0 * bandAt(step, account.member().grade(), 1).grade;
    double hitPoints = 0;
    int heroes = 0;
    for (const auto& point : lineupOf(account, kFormation).point()) {
        const auto* hero = findHero(account, point.generalid());
        if (!hero) continue;
        hitPoints +=
            heroFighter(m_context.tables, heroStateOf(account, *hero, kFormation), point.location()).unit.maxhp();
        ++heroes;
    }
    // An empty formation counts as 1, which also avoids a division by zero; heroes weaker than a
    // plain monster count as its equal.
    const double likeAHero = heroes == 0 ? 1 : std::max(1.0, hitPoints / heroes / monster);
    return likeAHero * (0.15 + 0.065 * step);
}

state::Expedition& Expedition::recordOf(state::Account& account) {
    state::Expedition& record = *account.mutable_expedition();
    const int today = dayOf(m_context.now());
    // Only the refreshes and the chest are daily; progress, wounds and the waiting band carry over
    // to the next day.
    if (record.day() != today) {
        record.set_day(today);
        record.set_refreshesused(0);
        record.set_ischestclaimed(false);
    }
    return record;
}

STCGetInfo Expedition::infoOf(state::Account& account) {
    const state::Expedition& record = recordOf(account);
    STCGetInfo info;
    info.set_progress(record.progress());
    info.set_count(kRefreshesADay - record.refreshesused());
    for (const auto& [id, wounds] : record.heroes()) *info.add_general() = wounds;
    for (const auto& [cell, wounds] : record.enemies()) *info.add_npc() = wounds;
    info.set_head(record.head());
    info.set_state(record.ischestclaimed() ? 0 : 1);
    return info;
}

Army Expedition::woundedBand(state::Account& account) {
    state::Expedition& record = recordOf(account);
    require(!record.head().empty(), error::NOT_FOUND_OBJECT);
    const int step = bandOf(record.progress());
    // `go` fixes the strength, so changing the formation afterwards does not change the waiting
    // band; a record without one gets it here. The grade is not kept: a player who levels up meets
    // the band at the new level.
    if (!record.has_bandstrength()) record.set_bandstrength(strengthAt(account, step));
    Army band = bandAt(step, account.member().grade(), record.bandstrength());
    for (Fighter& fighter : band.fighters) {
        const auto found = record.enemies().find(fighter.cell);
        if (found == record.enemies().end()) continue;
        // The maximum may differ from the one the wound was recorded under, since the band is
        // built anew.
        fighter.unit.set_currhp(std::clamp(found->second.hp(), 0, fighter.unit.maxhp()));
        fighter.unit.set_initmp(found->second.mp());
    }
    return band;
}

void Expedition::sendInfo(Session& session, const CTSGetInfo&) {
    session.reply(infoOf(session.account()));
}

void Expedition::go(Session& session, const CTSGo&) {
    state::Account& account = session.account();
    state::Expedition& record = recordOf(account);
    require(record.head().empty() && record.progress() < kSteps, error::PARAM);
    record.set_progress(record.progress() + 1);
    const int step = bandOf(record.progress());
    record.set_bandstrength(strengthAt(account, step));
    record.set_head(bandAt(step, account.member().grade(), 1).fighters.front().unit.pic());
    record.clear_enemies();
    STCGo reply;
    reply.set_progress(record.progress());
    reply.set_head(record.head());
    session.reply(reply);
}

void Expedition::showBand(Session& session, const CTSGetNpcInfo&) {
    const Army band = woundedBand(session.account());
    STCGetNpcInfo reply;
    *reply.mutable_lineup() = shownLineup(m_context.tables, band);
    session.reply(reply);
}

void Expedition::attack(Session& session, const CTSAttack&) {
    state::Account& account = session.account();
    Army band = woundedBand(account);
    Army heroes = armyOf(m_context.tables, account, kFormation);
    const auto& wounds = recordOf(account).heroes();
    for (Fighter& fighter : heroes.fighters) {
        const auto found = wounds.find(fighter.unit.id());
        if (found == wounds.end()) continue;
        // A fallen hero must leave the formation first.
        require(found->second.hp() > 0, error::PARAM);
        fighter.unit.set_currhp(std::min(found->second.hp(), fighter.unit.maxhp()));
        fighter.unit.set_initmp(found->second.mp());
    }
    STCAttack reply;
    *reply.mutable_battle() = m_battles.begin(session, std::move(heroes), std::move(band),
                                              [this](Session& over, const Battle& battle) { finish(over, battle); });
    session.reply(reply);
}

// A loss leaves progress, `head` and the enemies' wounds in place, so the same band can be
// attacked again, weakened as it is.
void Expedition::finish(Session& session, const Battle& battle) {
    state::Expedition& record = recordOf(session.account());
    auto& heroes = *record.mutable_heroes();
    auto& enemies = *record.mutable_enemies();
    for (const Fighter& fighter : battle.field()) {
        // What a card has summoned leaves with the battle.
        const bool isHero = fighter.side == 0 && findHero(session.account(), fighter.unit.id());
        if (isHero) heroes[fighter.unit.id()] = woundsOf(fighter.unit.id(), fighter);
        if (fighter.side == 1) enemies[fighter.cell] = woundsOf(fighter.cell, fighter);
    }
    if (battle.leftWon()) {
        record.set_progress(record.progress() + 1);
        record.clear_head();
        // Has to follow the loop, which has just stored the beaten band's wounds.
        enemies.clear();
    }
    STCAtackResult result;
    result.set_result(battle.leftWon() ? 1 : -1);
    result.set_progress(record.progress());
    session.push(code::EXPEDITION_ATACK_RESULT, result);
}

void Expedition::claimChest(Session& session, const CTSGetAward&) {
    state::Account& account = session.account();
    state::Expedition& record = recordOf(account);
    require(!record.ischestclaimed(), error::PARAM);
    record.set_ischestclaimed(true);
    STCGetAward reply;
    *reply.mutable_award() =
        Grant(m_context, account).add(award::SPAR, kChestSpar).add(award::SILVER, kChestGold).take(session);
    reply.set_state(0);
    session.reply(reply);
}

// Dropping the stored wounds is what heals the heroes. The chest's flag stays, so a new march
// brings no second chest that day.
void Expedition::refresh(Session& session, const CTSRefresh&) {
    state::Expedition& record = recordOf(session.account());
    require(record.refreshesused() < kRefreshesADay, error::PARAM);
    record.set_refreshesused(record.refreshesused() + 1);
    record.set_progress(0);
    record.clear_head();
    record.clear_heroes();
    record.clear_enemies();
    STCRefresh reply;
    reply.set_count(kRefreshesADay - record.refreshesused());
    session.reply(reply);
}

} // namespace devserver
