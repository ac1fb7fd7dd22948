/*
 * Runs a boss event whose state is shared by all players through the world record, while each
 * account keeps its own boost and waiting time. No timer starts the event: the first request that
 * reaches running() inside a time window resets the stored event and seeds its ranking. The start
 * time serves as the event's identity, for the shared record and for the fighters alike. An attack
 * plays a whole battle within one call, turns the boss's losses into harm and takes that from the
 * shared hit points. Once these reach zero, requests find no event until the next window.
 */
#include "devserver/challenges/WorldBoss.h"

#include <algorithm>
#include <array>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/battle/Battle.h"
#include "devserver/battle/Roster.h"
#include "devserver/population/Population.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/worldBoss.pb.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::worldBoss;
using std::chrono::milliseconds;

struct Looks {
    const char* figure;
    const char* name;
};
constexpr std::array kLooks{Looks{"duyanjuren", "独眼巨人王"}, Looks{"shiguai", "远古石魔"},
                            Looks{"niutouguai", "迷宫牛魔"}};
constexpr int kBossLevel = 60;
// The shared hit points of the event. They are separate from those of the boss unit in a battle,
// which bossArmy sets afresh for each attack.
constexpr std::int64_t kMaxHP = 3'000'000;
constexpr double kBossStrength = 1.5;
constexpr int kBossBulk = 40; ///< Its hit points in a battle, as so many ordinary monsters'.
constexpr int kRanked = 5;
// At most 8 rivals with at most 200,000 harm each take 1,600,000 of the 3,000,000 hit points, so
// seeding cannot fell the boss.
constexpr int kSeededRivals = 8;
// Boost is the price and Step the percentage points it buys: 20 diamonds for 10 points, or 50,000
// gold coins for 5.
constexpr int kDiamondBoost = 20, kDiamondStep = 10, kGoldBoost = 50000, kGoldStep = 5;
constexpr int kHeroShown = 600003; ///< Whose fragments the event shows among its awards.
constexpr int kItemShown = 101;
constexpr std::int64_t kMsPerMinute = 60'000;
constexpr int kKilledNotice = 11;

std::int64_t msOf(Time time) {
    return time.time_since_epoch().count();
}

const Looks& looksOf(const state::BossEvent& event) {
    // The look depends on the start time alone, so it stays the same throughout an event without
    // being stored.
    return kLooks[static_cast<std::size_t>(event.startsat() / (3600 * 1000)) % kLooks.size()];
}

/// 0 when none runs now.
std::int64_t startOfEventAt(Time now) {
    // Looking at the starts of the current day is enough as long as no window crosses midnight;
    // the later one ends at 20:30.
    const auto day = std::chrono::floor<std::chrono::days>(now);
    for (const int hour : WorldBoss::kStartHours) {
        const Time start = day + std::chrono::hours(hour);
        // The start belongs to the window and the end does not: 12:00:00 is in, 12:30:00 is out.
        if (now >= start && now < start + std::chrono::minutes(WorldBoss::kMinutes)) return msOf(start);
    }
    return 0;
}

} // namespace

WorldBoss::WorldBoss(Context& context, Population& population) : m_context(context), m_population(population) {
    context.socket.bind(code::WORLD_BOSS_GET, this, &WorldBoss::sendBoss);
    context.socket.bind(code::WORLD_BOSS_INC_HARM, this, &WorldBoss::boost);
    context.socket.bind(code::WORLD_BOSS_GET_LINEUP, this, &WorldBoss::showBoss);
    context.socket.bind(code::WORLD_BOSS_ATTACK, this, &WorldBoss::attack);
    context.socket.bind(code::WORLD_BOSS_CLEAR_CD, this, &WorldBoss::clearWait);
}

// Reads the stored event without starting one, so asking here neither clears a ranking nor seeds a
// new one.
bool WorldBoss::isUpFor(const Context& context, int level) {
    const std::int64_t start = startOfEventAt(context.now());
    if (start == 0 || level < kLevel) return false;
    // An event that nobody has looked at yet begins with its boss whole.
    const state::BossEvent& event = context.database.world().worldboss();
    return event.startsat() != start || event.curhp() > 0;
}

// May change the world record: a stored start that differs from the current one means the record
// belongs to an earlier event, whose harm is dropped here. Outside the windows the old record is
// left as it was.
state::BossEvent* WorldBoss::running() {
    const std::int64_t start = startOfEventAt(m_context.now());
    if (start == 0) return nullptr;
    state::BossEvent& event = *m_context.database.world().mutable_worldboss();
    if (event.startsat() != start) {
        event.Clear();
        event.set_startsat(start);
        event.set_maxhp(kMaxHP);
        event.set_curhp(kMaxHP);
        // Others have been at it since it came.
        int seeded = 0;
        for (const state::Resident& resident : m_population.residents()) {
            if (seeded == kSeededRivals) break;
            // Residents below the level are passed over without counting towards the eight.
            if (m_population.accountOf(resident).member().grade() < kLevel) continue;
            const auto harm = m_context.random.between(20'000, 200'000);
            (*event.mutable_harm())[resident.accountid()] = harm;
            // Seeded harm is also taken from the boss, so the ranking and the missing hit points
            // agree from the beginning.
            event.set_curhp(event.curhp() - harm);
            ++seeded;
        }
    }
    // A fallen boss keeps its record and start time, which stops the next request in the same
    // window from starting the event over.
    return event.curhp() > 0 ? &event : nullptr;
}

state::BossEvent& WorldBoss::require(const state::Account& account) {
    // Runs before the level is looked at, so a request that is then refused can still have begun
    // the event.
    state::BossEvent* event = running();
    // Qualified because the member function of the same name hides the free one.
    devserver::require(event != nullptr && account.member().grade() >= kLevel, error::WORLD_BOSS_NOT_FOUND);
    return *event;
}

state::BossFighter& WorldBoss::fighterOf(state::Account& account, const state::BossEvent& event) {
    state::BossFighter& fighter = *account.mutable_bossfighter();
    // Whatever was stored for another event is cleared on first use, so neither a boost nor a wait
    // carries over.
    if (fighter.event() != event.startsat()) {
        fighter.Clear();
        fighter.set_event(event.startsat());
    }
    return fighter;
}

std::int64_t WorldBoss::msToWait(const state::Account& account) const {
    // Does not check which event the time belongs to. A wait lasts 300 seconds and the starts lie
    // hours apart, so an old one has run out by the next event.
    return std::max<std::int64_t>(0, account.bossfighter().readyat() - msOf(m_context.now()));
}

Army WorldBoss::bossArmy(const state::BossEvent& event) const {
    const Looks& looks = looksOf(event);
    Fighter boss = monsterFighter(looks.figure, kBossLevel, 5, kBossStrength);
    boss.unit.set_name(looks.name);
    boss.unit.set_maxhp(boss.unit.maxhp() * kBossBulk);
    // Must follow the multiplication, or the boss would enter the battle with a fraction of its
    // hit points.
    boss.unit.set_currhp(boss.unit.maxhp());
    return Army{.name = looks.name, .grade = kBossLevel, .fighters = {boss}};
}

void WorldBoss::sendBoss(Session& session, const CTSGetBoss&) {
    state::Account& account = session.account();
    STCGetBoss reply;
    state::BossEvent* event = running();
    // A fallen boss, a closed window and a player below the level get the same answer: zero
    // seconds and nothing else filled in.
    if (event == nullptr || account.member().grade() < kLevel) {
        reply.set_remainseconds(0);
        return session.reply(reply);
    }
    const std::int64_t endsAt = event->startsat() + kMinutes * kMsPerMinute;
    // Rounded up, so the last millisecond still shows as 1 and zero is left to mean that there is
    // no event.
    reply.set_remainseconds(static_cast<int>((endsAt - msOf(m_context.now()) + 999) / 1000));
    const Looks& looks = looksOf(*event);
    reply.set_name(looks.name);
    reply.set_grade(kBossLevel);
    reply.set_curhp(static_cast<int>(event->curhp()));
    reply.set_maxhp(static_cast<int>(event->maxhp()));
    reply.set_pic(looks.figure);
    auto& shownAwards = *reply.mutable_award();
    shownAwards.set_id(0);
    shownAwards.set_awardid(0);
    shownAwards.set_type(0);
    shownAwards.set_srcid(0);
    // Display only; what an attack really pays is set in attack.
    for (const tables::Award& shown :
         {tables::Award{award::GENERAL, kHeroShown, 10}, tables::Award{award::SILVER, 0, 100'000},
          tables::Award{award::ITEM, kItemShown, 5}, tables::Award{award::GOLD, 0, 50}}) {
        auto& item = *shownAwards.add_awarditems();
        item.set_type(shown.type);
        item.set_subvalue(shown.subValue);
        item.set_value(shown.value);
    }
    // Goes before msToWait, because fighterOf clears a waiting time left from an earlier event.
    reply.set_incharm(fighterOf(account, *event).incharm());
    reply.set_cd(static_cast<int>((msToWait(account) + 999) / 1000));

    std::vector<std::pair<std::int64_t, std::int64_t>> ranking(event->harm().begin(), event->harm().end());
    std::ranges::sort(ranking, [](const auto& one, const auto& other) {
        // Equal harm is ordered by the lower account id. The map has no fixed order of its own, so
        // without this, ties could change places between requests.
        return one.second != other.second ? one.second > other.second : one.first < other.first;
    });
    // The first row is the player's own, with 0 before the first attack. Up to five ranked rows
    // follow, and a player among them appears twice.
    auto& own = *reply.add_memberharm();
    own.set_name(account.member().name());
    own.set_harm(event->harm().contains(account.id()) ? event->harm().at(account.id()) : 0);
    const auto mine = std::ranges::find(ranking, account.id(), &std::pair<std::int64_t, std::int64_t>::first);
    // Ranks count from 1; 0 means that the player has done no harm yet.
    reply.set_myrank(mine == ranking.end() ? 0 : static_cast<int>(mine - ranking.begin()) + 1);
    for (int index = 0; index < std::min<int>(kRanked, std::ssize(ranking)); ++index) {
        const state::Account* other = m_context.database.findAccount(ranking[index].first);
        auto& row = *reply.add_memberharm();
        row.set_name(other ? other->member().name() : "");
        row.set_harm(ranking[index].second);
    }
    session.reply(reply);
}

void WorldBoss::boost(Session& session, const CTSIncHarm& request) {
    state::Account& account = session.account();
    state::BossFighter& fighter = fighterOf(account, require(account));
    devserver::require(request.type() == 1 || request.type() == 2, error::PARAM);
    devserver::require(fighter.incharm() < kMaxIncHarm, error::WORLD_BOSS_MAX_INC_HARM);
    const bool withDiamonds = request.type() == 1;
    Grant(m_context, account)
        .charge(withDiamonds ? award::GOLD : award::SILVER, withDiamonds ? kDiamondBoost : kGoldBoost)
        .push(session);
    // The cap cuts the step but not the price: at 95 the diamond boost costs its full 20 and adds
    // 5.
    fighter.set_incharm(std::min(kMaxIncHarm, fighter.incharm() + (withDiamonds ? kDiamondStep : kGoldStep)));
    STCIncHarm reply;
    reply.set_result(1);
    reply.set_incharm(fighter.incharm());
    session.reply(reply);
}

void WorldBoss::showBoss(Session& session, const CTSGetLineup&) {
    const Army boss = bossArmy(require(session.account()));
    STCGetLineup reply;
    *reply.mutable_lineupgpb() = shownLineup(m_context.tables, boss);
    session.reply(reply);
}

void WorldBoss::attack(Session& session, const CTSAttack&) {
    state::Account& account = session.account();
    state::BossEvent& event = require(account);
    devserver::require(msToWait(account) == 0, error::CD_RUSH);
    state::BossFighter& fighter = fighterOf(account, event);

    // The battle starts against a whole boss, however little the event has left.
    Battle battle(m_context.tables, armyOf(m_context.tables, account, 1), bossArmy(event), m_context.random.next());
    STCAttack reply;
    *reply.mutable_step() = battle.playAll();
    *reply.mutable_battlegpb() = battle.record();
    std::int64_t lost = 0;
    for (const Fighter& foe : battle.field()) {
        // Hit points below zero count as zero, so a blow beyond the last point adds nothing.
        if (foe.side == 1) lost += foe.unit.maxhp() - std::max(0, foe.hp());
    }
    // The boost is a percentage on top: 10,000 lost with a boost of 25 makes 12,500. Capping at
    // what is left keeps curhp from going below zero and credits just what was taken.
    const std::int64_t harm = std::min(event.curhp(), lost * (100 + fighter.incharm()) / 100);
    event.set_curhp(event.curhp() - harm);
    (*event.mutable_harm())[account.id()] += harm;
    fighter.set_readyat(msOf(m_context.now()) + kWaitSeconds * 1000LL);

    *reply.mutable_award() = Grant(m_context, account)
                                 .add(award::SILVER, std::min<std::int64_t>(50'000, 1000 + harm / 20))
                                 .add(award::ITEM, 1, kItemShown)
                                 .take(session);
    session.reply(reply);
    // require has let in only a boss with hit points left, so zero here means that this attack
    // felled it and the notice goes out once per event.
    if (event.curhp() == 0) {
        // Everyone hears who struck the last blow.
        chat::STCWorldNotice notice;
        notice.set_type(kKilledNotice);
        notice.set_name(account.member().name());
        m_context.sessions.forEachLoggedIn([&notice](Session& other) { other.push(code::SEND_WORLD_NOTICE, notice); });
    }
}

void WorldBoss::clearWait(Session& session, const CTSClearCD&) {
    state::Account& account = session.account();
    // Called for its effects: it refuses without a running event and clears a fighter left from an
    // earlier one.
    fighterOf(account, require(account));
    STCClearCD reply;
    const std::int64_t left = msToWait(account);
    reply.set_result(left > 0 ? 1 : 0);
    // Without a wait nothing is charged and the result is 0.
    if (left > 0) {
        Grant(m_context, account).charge(award::GOLD, kClearPrice).push(session);
        account.mutable_bossfighter()->set_readyat(0);
    }
    session.reply(reply);
}

} // namespace devserver
