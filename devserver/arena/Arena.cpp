/*
 * Runs a ranked ladder of accounts: it places them, offers each a few opponents, fights the duels
 * and keeps their replays. The ladder is one list of account ids in the world state, and a rank is
 * a position in it counted from 1, so a smaller rank is better. recordOf renews an account's daily
 * counts, and rankOf places an account that has no rank yet, so even asking for a rank can change
 * the ladder. Winning against someone higher swaps the two places, which brings new opponents and
 * may pay for a new best rank.
 */
#include "devserver/arena/Arena.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/account/Unlocks.h"
#include "devserver/battle/Battle.h"
#include "devserver/battle/Roster.h"
#include "devserver/challenges/Cooldowns.h"
#include "devserver/challenges/Showing.h"
#include "devserver/population/Population.h"
#include "formulas/ArenaRise.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ArenaSettings.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::pvp;

// The fields do not name the award types: attack pays points as INTEGRAL and gold as SILVER.
struct Purse {
    int points;
    int gold;
};
constexpr Purse kWinnersPurse{20, 1500};

// Asks for everything opened from grade 0 up to the current one, so the arena counts as open at
// its own grade and at all later ones.
bool isArenaOpen(const state::Account& account) {
    return std::ranges::count(functionsOpenedBetween(0, account.member().grade()), Arena::kArenaFunction) > 0;
}

} // namespace

Arena::Arena(Context& context, Population& population, Cooldowns& cooldowns)
    : m_context(context), m_population(population), m_cooldowns(cooldowns) {
    context.socket.bind(code::PVP_GET_INFO, this, &Arena::sendInfo);
    context.socket.bind(code::PVP_REFRESH, this, &Arena::refresh);
    context.socket.bind(code::PVP_ARENA_COUNT, this, &Arena::resetCount);
    context.socket.bind(code::PVP_GET_OPPONENT, this, &Arena::showOpponent);
    context.socket.bind(code::PVP_ATTACK, this, &Arena::attack);
    context.socket.bind(code::PVP_GET_RANKS, this, &Arena::sendRanks);
    context.socket.bind(code::PVP_GET_RANK_INFO, this, &Arena::sendRankInfo);
    context.socket.bind(code::PVP_GET_VIDEOS, this, &Arena::sendVideos);
    context.socket.bind(code::PVP_GET_VIDEO, this, &Arena::sendVideo);
    // The request code is ignored: a grade can rise through many kinds of request, so the check is
    // made whichever was handled.
    m_onHandled = context.socket.handled.connect([this](Session& session, int) { tellWhenOpened(session); });
}

// The ladder is made on first use and only while it is empty; after that the saved order stands,
// since duels have changed it.
google::protobuf::RepeatedField<std::int64_t>& Arena::ladder() {
    state::World& world = m_context.database.world();
    if (world.arenaladder_size() == 0) {
        // The strongest resident on top.
        std::vector<std::pair<std::int64_t, std::int64_t>> residents;
        // Strength is worked out once for each resident and kept beside the id, so that sorting
        // need not compute it for every comparison. A resident without an account counts as 0 and
        // lands at the bottom.
        for (const state::Resident& resident : m_population.residents()) {
            state::Account* account = m_context.database.findAccount(resident.accountid());
            residents.emplace_back(account ? fightingOf(m_context.tables, *account, kArenaFormation) : 0,
                                   resident.accountid());
        }
        // Stable, so residents of equal strength keep the order of the population.
        std::ranges::stable_sort(residents, std::ranges::greater{}, &std::pair<std::int64_t, std::int64_t>::first);
        for (const auto& [strength, id] : residents) world.add_arenaladder(id);
    }
    return *world.mutable_arenaladder();
}

// The result is at least 1, because an account that is not found is placed by join. Callers that
// only mean to read must expect the ladder to grow.
int Arena::rankOf(std::int64_t accountId) {
    auto& places = ladder();
    const auto found = std::ranges::find(places, accountId);
    if (found != places.end()) return static_cast<int>(found - places.begin()) + 1;
    return join(accountId);
}

// Places a newcomer below all who are at least as strong, by number. With strengths 900, 500, 700
// and a newcomer of 600, two are stronger, so it takes index 2 and rank 3, between 500 and 700.
int Arena::join(std::int64_t accountId) {
    const auto strengthOf = [this](std::int64_t id) -> std::int64_t {
        state::Account* account = m_context.database.findAccount(id);
        return account ? fightingOf(m_context.tables, *account, kArenaFormation) : 0;
    };
    auto& places = ladder();
    const std::int64_t own = strengthOf(accountId);
    // Counted rather than searched, since duels leave the ladder out of the order of strength.
    const int place = static_cast<int>(std::ranges::count_if(places, [&](auto id) { return strengthOf(id) >= own; }));
    places.Add(accountId);
    // The newcomer is added at the end and moved up one step at a time, so the others keep their
    // order and those below it each drop one rank.
    for (int index = places.size() - 1; index > place; --index) places.SwapElements(index, index - 1);
    return place + 1;
}

// Brings the record up to date before it is used: full challenges and no used resets on a new day,
// a best rank, and opponents to choose from. It is safe to call repeatedly within a day, since it
// then changes only what is missing or bettered.
state::ArenaRecord& Arena::recordOf(state::Account& account) {
    state::ArenaRecord& record = *account.mutable_arena();
    const int today = dayOf(m_context.now());
    if (record.day() != today) {
        record.set_day(today);
        record.set_challenges(kChallengesADay);
        record.set_resetsused(0);
    }
    const int rank = rankOf(account.id());
    // 0 stands for no best rank yet; without that test it would look better than any real rank and
    // never be replaced.
    if (record.maxrank() == 0 || record.maxrank() > rank) record.set_maxrank(rank);
    // The offer does not lapse with the day. chooseOpponents writes to the record directly and
    // does not call recordOf, so the two do not call each other endlessly.
    if (record.opponents_size() == 0) chooseOpponents(account, false);
    return record;
}

int Arena::resetsLeft(state::Account& account) {
    const auto& vipReset = m_context.tables.arenaConfig().vipReset;
    const auto vip = static_cast<std::size_t>(std::max(0, account.member().vipgrad()));
    // The table is indexed by VIP level, and levels past its end use the last entry: with five
    // entries, level 12 reads index 4. An empty table allows no resets.
    const int allowed = vipReset.empty() ? 0 : vipReset[std::min(vip, vipReset.size() - 1)];
    return std::max(0, allowed - recordOf(account).resetsused());
}

STCGetPvpInfo Arena::infoOf(state::Account& account) {
    state::ArenaRecord& record = recordOf(account);
    STCGetPvpInfo info;
    info.set_cont(record.challenges());
    info.set_buycont(0);
    info.set_rank(rankOf(account.id()));
    info.set_maxrank(record.maxrank());
    // The record holds account ids, not ranks, so an opponent who has moved since being chosen is
    // shown at the present rank.
    for (const std::int64_t id : record.opponents()) *info.add_ops() = opponentInfo(id);
    info.set_reshcount(resetsLeft(account));
    return info;
}

// Picks by rank and saves the ids, replacing the earlier offer. Near the top, others from the
// first places are offered, lower ones too, and shuffled makes no difference. Further down, with
// three to offer, rank 120 gets 117, 114 and 111, or after a shuffle any three of 108 to 119.
void Arena::chooseOpponents(state::Account& account, bool shuffled) {
    // rankOf may add this account to the ladder, but the reference is to the list itself and so
    // shows the new entry.
    const auto& places = ladder();
    const int rank = rankOf(account.id());
    std::vector<int> ranks;
    if (rank <= kOpponents + 1) {
        for (int other = 1; other <= std::min(kOpponents + 1, places.size()); ++other) {
            if (other != rank) ranks.push_back(other);
        }
    } else if (!shuffled) {
        // Near enough above to be within reach: the ladder runs by strength.
        const int step = std::max(1, rank / 40);
        for (int index = 1; index <= kOpponents; ++index) ranks.push_back(std::max(1, rank - index * step));
    } else {
        // Any three of the places not too far above.
        const int reach = std::max(kOpponents, rank / 10);
        std::vector<int> window;
        // The rank here is beyond kOpponents + 1 and the reach is at least kOpponents, so the
        // window always has enough places for the copy below.
        for (int other = std::max(1, rank - reach); other < rank; ++other) window.push_back(other);
        m_context.random.shuffle(window);
        ranks.assign(window.begin(), window.begin() + kOpponents);
    }
    // Sorting puts the best rank first and brings equal ranks side by side, which unique needs in
    // order to remove them.
    std::ranges::sort(ranks);
    ranks.erase(std::ranges::unique(ranks).begin(), ranks.end());
    if (ranks.size() > kOpponents) ranks.resize(kOpponents);
    state::ArenaRecord& record = *account.mutable_arena();
    record.clear_opponents();
    // Ranks count from 1 and the list from 0.
    for (const int other : ranks) record.add_opponents(places[other - 1]);
}

OpponentInfo Arena::opponentInfo(std::int64_t accountId) {
    state::Account& account = *m_context.database.findAccount(accountId);
    OpponentInfo info;
    info.set_id(accountId);
    info.set_pic(portraitOf(account));
    info.set_grade(account.member().grade());
    info.set_rank(rankOf(accountId));
    info.set_ismember(isMember(accountId));
    info.set_fighting(static_cast<int>(fightingOf(m_context.tables, account, kArenaFormation)));
    info.set_name(account.member().name());
    return info;
}

// 0 for a resident of the population, 1 for any other account.
int Arena::isMember(std::int64_t accountId) {
    return m_population.find(accountId) ? 0 : 1;
}

// Only an account on the present offer may be looked at or fought through here. An id outside it
// is refused with the same error as one whose account no longer exists.
state::Account& Arena::offered(state::Account& account, std::int64_t opponentId) {
    const auto& opponents = recordOf(account).opponents();
    require(std::ranges::count(opponents, opponentId) > 0, error::PVP_NOT_ATTACK);
    state::Account* opponent = m_context.database.findAccount(opponentId);
    require(opponent != nullptr, error::PVP_NOT_ATTACK);
    return *opponent;
}

void Arena::sendInfo(Session& session, const CTSGetPvpInfo&) {
    // Below the arena's level a player has no place on the ladder yet, and the others need not be made for it.
    if (!isArenaOpen(session.account())) {
        // Remembered so that tellWhenOpened can send the real info when the grade is reached; the
        // zero ranks below mean no place.
        m_outside.insert(session.account().id());
        STCGetPvpInfo outside;
        outside.set_cont(kChallengesADay);
        outside.set_buycont(0);
        outside.set_rank(0);
        outside.set_maxrank(0);
        outside.set_reshcount(0);
        return session.reply(outside);
    }
    m_outside.erase(session.account().id());
    session.reply(infoOf(session.account()));
}

// Taking the account off the list before the push makes this happen once, and infoOf gives the
// account its place on the ladder.
void Arena::tellWhenOpened(Session& session) {
    if (!session.loggedIn() || !m_outside.contains(session.account().id())) return;
    if (!isArenaOpen(session.account())) return;
    m_outside.erase(session.account().id());
    session.push(code::PVP_GET_INFO, infoOf(session.account()));
}

void Arena::refresh(Session& session, const CTSRefresh&) {
    state::Account& account = session.account();
    m_cooldowns.requireOver(account, Cooldowns::kArena);
    Grant(m_context, account).charge(award::GOLD, kRefreshPrice).push(session);
    chooseOpponents(account, true);
    STCRefresh reply;
    for (const std::int64_t id : account.arena().opponents()) *reply.add_ops() = opponentInfo(id);
    session.reply(reply);
}

void Arena::resetCount(Session& session, const CTSRefreshPvpInfo&) {
    state::Account& account = session.account();
    state::ArenaRecord& record = recordOf(account);
    // Taken before the reset is counted, because the price depends on how many are left. With 3
    // allowed and 1 used, the price is the one for 2 left, and the reply then says 1.
    const int left = resetsLeft(account);
    require(left > 0, error::PVP_NOT_COUNT);
    const int price = m_context.tables.arenaConfig().resetPrice(account.member().vipgrad(), left);
    if (price > 0) Grant(m_context, account).charge(award::GOLD, price).push(session);
    // Set to the full number rather than added to, so challenges still left are not carried over.
    record.set_challenges(kChallengesADay);
    record.set_resetsused(record.resetsused() + 1);
    STCRefreshPvpInfo reply;
    reply.set_cont(record.challenges());
    reply.set_reshcount(resetsLeft(account));
    session.reply(reply);
}

void Arena::showOpponent(Session& session, const CTSGetOpponentGPB& request) {
    state::Account& opponent = offered(session.account(), request.id());
    STCGetOpponentGPB reply;
    *reply.mutable_lineupgpb() = shownFormation(m_context.tables, opponent, kArenaFormation);
    session.reply(reply);
}

void Arena::attack(Session& session, const CTSAttack& request) {
    state::Account& account = session.account();
    state::ArenaRecord& record = recordOf(account);
    // The checks come before the battle and the challenge is taken after it, so a refused attack
    // costs nothing.
    require(record.challenges() > 0, error::PVP_NOT_COUNT);
    m_cooldowns.requireOver(account, Cooldowns::kArena);
    state::Account& opponent = offered(account, request.id());

    // The attacker is the left side, so leftWon below is the player's win.
    Battle battle(m_context.tables, armyOf(m_context.tables, account, kArenaFormation),
                  armyOf(m_context.tables, opponent, kArenaFormation), m_context.random.next());
    STCAttack reply;
    *reply.mutable_step() = battle.playAll();
    *reply.mutable_battlegpb() = battle.record();
    const bool won = battle.leftWon();

    record.set_challenges(record.challenges() - 1);
    const int before = rankOf(account.id());
    const int theirs = rankOf(opponent.id());
    // Only a win over someone higher moves anyone. An opponent may have fallen since being
    // offered: at rank 10, beating one who is now 15 leaves the ladder as it is. From 12 against
    // 9, the two trade places and the rise is 3.
    if (won && theirs < before) std::swap(ladder()[before - 1], ladder()[theirs - 1]);
    const int after = rankOf(account.id());
    if (after < record.maxrank()) {
        // The rise of the best rank is paid at once, as the rank-up popup says.
        const int reward = formulas::rankUpReward(record.maxrank(), after);
        // Set after the reward is worked out, which needs the old best as well as the new. Winning
        // back a rank held before is not below the best and pays nothing.
        record.set_maxrank(after);
        if (reward > 0) Grant(m_context, account).add(award::GOLD, reward).push(session, Grant::kSilent);
    }
    // The three on offer, a paid choice too, stay until the place changes.
    if (after != before) chooseOpponents(account, false);

    // Only a win pays: the result of a defeat shows no award.
    Grant purse(m_context, account);
    if (won) purse.add(award::INTEGRAL, kWinnersPurse.points).add(award::SILVER, kWinnersPurse.gold);
    *reply.mutable_award() = purse.take(session);
    reply.set_rank(after);
    // The replay is copied out of the reply, so its battle and steps must be filled by now. The
    // rise is 0 when the place did not change.
    keepVideo(account, opponent, won, before - after, reply.battlegpb(), reply.step());
    // Starts after a defeat as well as after a win.
    m_cooldowns.start(session, Cooldowns::kArena);
    session.reply(reply);
}

void Arena::keepVideo(state::Account& attacker, state::Account& defender, bool won, int rise,
                      const battle::BattleGPB& battle, const battle::STCBattleStep& steps) {
    // Battle ids count up from 1. Each new replay drops the one kReplaysKept ids earlier, which
    // keeps the map at that size; while there are fewer, the erase finds nothing.
    state::World& world = m_context.database.world();
    const std::int64_t battleId = world.lastbattleid() + 1;
    world.set_lastbattleid(battleId);
    auto& replay = (*world.mutable_arenareplays())[battleId];
    *replay.mutable_battle() = battle;
    *replay.mutable_steps() = steps;
    world.mutable_arenareplays()->erase(battleId - kReplaysKept);

    VideoGPB video;
    video.set_atkid(attacker.id());
    video.set_atkpic(portraitOf(attacker));
    video.set_atkname(attacker.member().name());
    video.set_atkgrade(attacker.member().grade());
    video.set_oppid(defender.id());
    video.set_opppic(portraitOf(defender));
    video.set_oppname(defender.member().name());
    video.set_oppgrade(defender.member().grade());
    video.set_updaterank(rise);
    // The records list reads 0 as the attacker's win.
    video.set_result(won ? 1 : -1);
    // Stored as a moment in time; sendVideos turns it into an age with the same division, so the
    // two must stay in one unit.
    video.set_time(m_context.now().time_since_epoch().count() / 1000);
    video.set_battleid(battleId);
    // Both sides get the same record, told from the attacker's side, so the rise in the defender's
    // list is the attacker's too.
    for (state::Account* side : {&attacker, &defender}) {
        auto& videos = *side->mutable_arena()->mutable_videos();
        *videos.Add() = video;
        // The latest first.
        for (int index = videos.size() - 1; index > 0; --index) videos.SwapElements(index, index - 1);
        while (videos.size() > kVideosKept) videos.RemoveLast();
    }
}

void Arena::sendRanks(Session& session, const CTSGetRanks&) {
    // Called for its effect, not its result: it puts the player on the ladder before the list is
    // read.
    rankOf(session.account().id());
    STCGetRanks reply;
    const auto& places = ladder();
    for (int index = 0; index < std::min(kRankingSize, places.size()); ++index) {
        const state::Account& account = *m_context.database.findAccount(places[index]);
        RankGPB& rank = *reply.add_rankgpb();
        rank.set_id(account.id());
        rank.set_name(account.member().name());
        rank.set_grade(account.member().grade());
        rank.set_pic(portraitOf(account));
        rank.set_rank(index + 1);
        rank.set_ismember(isMember(account.id()));
    }
    session.reply(reply);
}

void Arena::sendRankInfo(Session& session, const CTSGetRankInfo& request) {
    state::Account* account = m_context.database.findAccount(request.id());
    require(account != nullptr, error::PARAM);
    STCGetRankInfo reply;
    reply.set_grade(account->member().grade());
    reply.set_name(account->member().name());
    reply.set_pic(portraitOf(*account));
    // An account that has no place yet is given one by being asked about.
    reply.set_rank(rankOf(account->id()));
    *reply.mutable_lineupgpb() = shownFormation(m_context.tables, *account, kArenaFormation);
    reply.set_fighting(static_cast<int>(fightingOf(m_context.tables, *account, kArenaFormation)));
    reply.set_ismember(isMember(account->id()));
    reply.set_vipgrade(account->member().vipgrad());
    session.reply(reply);
}

void Arena::sendVideos(Session& session, const CTSGetVideos&) {
    STCGetVideos reply;
    *reply.mutable_videos() = session.account().arena().videos();
    const std::int64_t now = m_context.now().time_since_epoch().count() / 1000;
    // Changes the reply's copy only, so the saved times stay as they are. The age stops at 0 if
    // the clock has gone back.
    for (VideoGPB& video : *reply.mutable_videos()) video.set_time(std::max<std::int64_t>(0, now - video.time()));
    session.reply(reply);
}

void Arena::sendVideo(Session& session, const CTSGetVideo& request) {
    const auto& replays = m_context.database.world().arenareplays();
    const auto found = replays.find(request.id());
    // The lists of records and the replays are trimmed separately, so a record can still be listed
    // when its replay is gone.
    require(found != replays.end(), error::PARAM);
    STCGetVideo reply;
    *reply.mutable_battlegpb() = found->second.battle();
    *reply.mutable_step() = found->second.steps();
    session.reply(reply);
}

} // namespace devserver
