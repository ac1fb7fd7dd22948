/*
 * Runs a climb through guarded floors, kept in the account's tower record. `curfloor` is the last
 * floor cleared in this run, and its negative once a defeat has ended the run; `maxfloor` is the
 * best ever, and `boxes` holds the chests not yet claimed. `challenge` shows the guard of the next
 * floor, `attack` fights it, and `finish` moves the record when the battle ends. `reset` starts
 * again from the bottom, while `sweep` pays to jump ahead to a floor already reached.
 */
#include "devserver/challenges/Tower.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/battle/Battles.h"
#include "devserver/battle/Roster.h"
#include "devserver/challenges/Showing.h"
#include "devserver/population/Population.h"
#include "protocol/expedition.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/undertown.pb.h"
#include "tables/Item.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::undertown;

constexpr int kGuardsAFloor = 3;
// Bounds the floors a client may ask about, which keeps the rewards within an int: 1000 x 100000
// is 100,000,000.
constexpr int kHighestFloor = 100000;
constexpr int kFloorsAsked = 20;
// Needs room for `kGuardsAFloor` and the extra guard of a chest floor: 3 + 1 = 4.
constexpr int kGuardCells[]{2, 4, 6, 8};
// The text tells players that every fifth floor leaves a chest; it spells the number out, so it
// has to be kept in step with `kBoxEvery`.
constexpr auto kExplain = "击败守卫即可前往下一层，\n战败则本轮结束，\n重置后从头再来。\n每5层留下一个宝箱。";

award::AwardItemGPB item(award::AwardType kind, std::int64_t value, int templateId = 0) {
    award::AwardItemGPB line;
    line.set_type(kind);
    line.set_value(value);
    line.set_subvalue(templateId);
    return line;
}

/// What a floor or a chest shows, before anything is granted.
award::AwardEntryGPB shownAward() {
    award::AwardEntryGPB entry;
    entry.set_id(0);
    entry.set_awardid(0);
    entry.set_type(0);
    entry.set_srcid(0);
    return entry;
}

// Turns a shown award into lines that can be granted, so that what the player sees and what he
// gets come from the same calculation. The fields go by position: the template id comes before the
// amount.
std::vector<tables::Award> linesOf(const award::AwardEntryGPB& entry) {
    std::vector<tables::Award> lines;
    for (const auto& line : entry.awarditems()) {
        lines.push_back({static_cast<tables::AwardType>(line.type()), static_cast<int>(line.subvalue()), line.value()});
    }
    return lines;
}

// The chest of floor 10 holds 20 diamonds (award::GOLD), 10000 silver and 100 spar.
award::AwardEntryGPB chestOf(int floor) {
    award::AwardEntryGPB chest = shownAward();
    *chest.add_awarditems() = item(award::GOLD, 10 + floor);
    *chest.add_awarditems() = item(award::SILVER, 1000 * floor);
    *chest.add_awarditems() = item(award::SPAR, 10 * floor);
    return chest;
}

} // namespace

Tower::Tower(Context& context, Battles& battles, Population& population)
    : m_context(context), m_battles(battles), m_population(population) {
    context.socket.bind(code::UNDER_TOWN_INFO, this, &Tower::sendInfo);
    context.socket.bind(code::UNDER_TOWN_MONSTER, this, &Tower::sendMonsters);
    context.socket.bind(code::UNDER_TOWN_CHALLENGE, this, &Tower::challenge);
    context.socket.bind(code::UNDER_TOWN_ATTACK, this, &Tower::attack);
    context.socket.bind(code::UNDER_TOWN_RESET, this, &Tower::reset);
    context.socket.bind(code::UNDER_TOWN_SHOW_BOX, this, &Tower::showBox);
    context.socket.bind(code::UNDER_TOWN_GET_BOX, this, &Tower::claimBox);
    context.socket.bind(code::UNDER_TOWN_SHOW_SWEEP, this, &Tower::showSweep);
    context.socket.bind(code::UNDER_TOWN_SWEEP, this, &Tower::sweep);
    context.socket.bind(code::UNDER_TOWN_RANK, this, &Tower::sendRanks);
    context.socket.bind(code::UNDER_TOWN_RANK_INFO, this, &Tower::sendRankInfo);
}

// Floor 10 gives 500 + 1000 = 1500 silver, 200 experience and 15 spar. The first chest floor adds
// one tier stone, the second two, and so on.
award::AwardEntryGPB Tower::awardOf(int floor) {
    award::AwardEntryGPB award = shownAward();
    *award.add_awarditems() = item(award::SILVER, 500 + 100 * floor);
    *award.add_awarditems() = item(award::EXP, 20 * floor);
    *award.add_awarditems() = item(award::SPAR, 5 + floor);
    // Diamonds go into the chests alone: the battle's result shows no diamonds among its icons.
    if (floor % kBoxEvery == 0)
        *award.add_awarditems() = item(award::ITEM, floor / kBoxEvery, tables::item::kTierStone);
    return award;
}

// The figure that stands for a floor in `sendMonsters` is also the first guard in `guardOf`. The
// guards take consecutive figures: floor 7 uses 7, 8 and 9, wrapped to the list's size.
std::string_view Tower::figureOf(int floor) {
    static const std::vector<std::string_view> figures = monsterFigures();
    return figures[static_cast<std::size_t>(floor) % figures.size()];
}

// Floor 10 has guards of grade 5 + 20 = 25. The grade has no upper limit here, and a chest floor
// gets one guard more.
Army Tower::guardOf(int floor) const {
    Army army{.name = std::to_string(floor) + "层守卫", .grade = 5 + 2 * floor};
    const int guards = kGuardsAFloor + (floor % kBoxEvery == 0 ? 1 : 0);
    for (int index = 0; index < guards; ++index) {
        army.fighters.push_back(foeFighter(figureOf(floor + index), army.grade, kGuardCells[index], 0.8));
    }
    return army;
}

// Only the resets are daily. The run, even one ended by a defeat, the best floor and the chests
// carry over to the next day.
state::Tower& Tower::recordOf(state::Account& account) {
    state::Tower& record = *account.mutable_tower();
    const int today = dayOf(m_context.now());
    if (record.day() != today) {
        record.set_day(today);
        record.set_resetsused(0);
    }
    return record;
}

// The first reset of the day is free.
int Tower::resetPrice(state::Account& account) {
    return recordOf(account).resetsused() == 0 ? 0 : kResetPrice;
}

STCGetInfo Tower::infoOf(state::Account& account) {
    const state::Tower& record = recordOf(account);
    STCGetInfo info;
    info.set_curfloor(record.curfloor());
    info.set_maxfloor(record.maxfloor());
    info.set_resetcount(kResetsADay - record.resetsused());
    *info.mutable_boxes() = record.boxes();
    info.set_sweepvipgrade(kSweepVipGrade);
    info.set_explain(kExplain);
    info.set_resetcost(resetPrice(account));
    info.set_resetcosttype(true);
    return info;
}

void Tower::sendInfo(Session& session, const CTSGetInfo&) {
    session.reply(infoOf(session.account()));
}

// The reply goes out only after the whole list has passed, so one floor out of range refuses the
// entire request.
void Tower::sendMonsters(Session& session, const CTSGetMonster& request) {
    STCGetMonster reply;
    require(request.floor_size() <= kFloorsAsked, error::PARAM);
    for (const int floor : request.floor()) {
        require(floor >= 1 && floor <= kHighestFloor, error::PARAM);
        reply.add_floor(floor);
        reply.add_monster(std::string(figureOf(floor)));
        *reply.add_awards() = awardOf(floor);
    }
    session.reply(reply);
}

void Tower::challenge(Session& session, const CTSChallenge&) {
    const state::Tower& record = recordOf(session.account());
    // A negative floor marks a run ended by a defeat; it takes a reset or a sweep to go on.
    require(record.curfloor() >= 0, error::PARAM);
    const Army guard = guardOf(record.curfloor() + 1);
    STCChallenge reply;
    *reply.mutable_lineup() = shownLineup(m_context.tables, guard);
    session.reply(reply);
}

void Tower::attack(Session& session, const expedition::CTSAttack&) {
    state::Account& account = session.account();
    require(recordOf(account).curfloor() >= 0, error::PARAM);
    Army player = armyOf(m_context.tables, account, lineup::pve);
    Army guard = guardOf(recordOf(account).curfloor() + 1);
    STCAttack reply;
    *reply.mutable_battle() = m_battles.begin(session, std::move(player), std::move(guard),
                                              [this](Session& over, const Battle& battle) { finish(over, battle); });
    session.reply(reply);
}

void Tower::finish(Session& session, const Battle& battle) {
    state::Account& account = session.account();
    state::Tower& record = recordOf(account);
    STCAttackResult result;
    result.set_result(battle.leftWon() ? 1 : -1);
    if (battle.leftWon()) {
        // The floor just won is worked out again from the record, by the same sum with which
        // `attack` chose the guard.
        const int floor = record.curfloor() + 1;
        record.set_curfloor(floor);
        record.set_maxfloor(std::max(record.maxfloor(), floor));
        Grant grant(m_context, account);
        for (const tables::Award& line : linesOf(awardOf(floor))) grant.add(line);
        *result.mutable_award() = grant.take(session);
        if (floor % kBoxEvery == 0) record.add_boxes(floor);
    } else {
        // The sign ends the run while the number still tells how far it came: a defeat after floor
        // 7 leaves -7, from which the sweep starts at 7.
        record.set_curfloor(-record.curfloor());
        *result.mutable_award() = Grant(m_context, account).take(session);
    }
    result.mutable_gpb()->set_floor(record.curfloor());
    result.mutable_gpb()->set_maxfloor(record.maxfloor());
    session.push(code::UNDER_TOWN_ATTACK_RESULT, result);
    // The result carries the floors but not the list of chests, so a new chest is told by a fresh
    // info message.
    if (battle.leftWon() && record.curfloor() % kBoxEvery == 0) session.push(code::UNDER_TOWN_INFO, infoOf(account));
}

void Tower::reset(Session& session, const CTSReset&) {
    state::Account& account = session.account();
    state::Tower& record = recordOf(account);
    require(record.resetsused() < kResetsADay, error::PARAM);
    // The price has to be read before the reset is counted, or the free one would be charged. The
    // price in the reply is read afterwards and is that of the next reset.
    if (const int price = resetPrice(account); price > 0) {
        Grant(m_context, account).charge(award::GOLD, price).push(session);
    }
    record.set_resetsused(record.resetsused() + 1);
    record.set_curfloor(0);
    STCReset reply;
    reply.set_resetcount(kResetsADay - record.resetsused());
    reply.set_curfloor(0);
    reply.set_resetcost(resetPrice(account));
    reply.set_resetcosttype(true);
    session.reply(reply);
}

// The contents follow from the floor number alone; `available` tells whether the player holds that
// chest.
void Tower::showBox(Session& session, const CTSShowBox& request) {
    require(request.boxid() >= 1 && request.boxid() <= kHighestFloor, error::PARAM);
    const state::Tower& record = recordOf(session.account());
    STCShowBox reply;
    *reply.mutable_award() = chestOf(request.boxid());
    reply.set_available(std::ranges::count(record.boxes(), request.boxid()) > 0);
    session.reply(reply);
}

void Tower::claimBox(Session& session, const CTSGetBox& request) {
    state::Account& account = session.account();
    state::Tower& record = recordOf(account);
    auto& boxes = *record.mutable_boxes();
    const auto found = std::ranges::find(boxes, request.boxid());
    require(found != boxes.end(), error::PARAM);
    // Removes a single entry. A floor won again after a reset adds its chest a second time, and
    // each entry can be claimed once.
    boxes.erase(found);
    Grant grant(m_context, account);
    for (const tables::Award& line : linesOf(chestOf(request.boxid()))) grant.add(line);
    grant.push(session);
    STCGetBox reply;
    reply.set_boxid(request.boxid());
    session.reply(reply);
    session.push(code::UNDER_TOWN_INFO, infoOf(account));
}

void Tower::showSweep(Session& session, const CTSShowSweep&) {
    state::Account& account = session.account();
    const state::Tower& record = recordOf(account);
    require(record.maxfloor() >= kSweepFrom && account.member().vipgrad() >= kSweepVipGrade, error::PARAM);
    STCShowSweep reply;
    // With `curfloor` at 7 or -7 and a best floor of 10, the offers are 8, 9 and 10, at one, two
    // and three times the price per floor. A run already at its best floor gets an empty list.
    for (int floor = std::abs(record.curfloor()) + 1; floor <= record.maxfloor(); ++floor) {
        auto& offer = *reply.add_gpb();
        offer.set_floor(floor);
        offer.set_costtype(2);
        offer.set_costvalue(kSweepPricePerFloor * (floor - std::abs(record.curfloor())));
    }
    session.reply(reply);
}

void Tower::sweep(Session& session, const CTSSweep& request) {
    state::Account& account = session.account();
    state::Tower& record = recordOf(account);
    const int from = std::abs(record.curfloor());
    require(account.member().vipgrad() >= kSweepVipGrade, error::PARAM);
    // The target must lie above the present floor, which also keeps the price positive, and no
    // higher than the best floor.
    require(request.floor() > from && request.floor() <= record.maxfloor(), error::PARAM);
    Grant(m_context, account).charge(award::SILVER, kSweepPricePerFloor * (request.floor() - from)).push(session);
    // The positive number also revives a run that a defeat had ended. The floors passed over give
    // neither awards nor chests.
    record.set_curfloor(request.floor());
    STCSweep reply;
    reply.set_floor(request.floor());
    session.reply(reply);
}

// Ranks all named accounts that have a floor above 0. Residents of the population are placed by
// level instead of a tower record: level 30 counts as floor 10.
void Tower::sendRanks(Session& session, const CTSRank&) {
    struct Entry {
        int maxFloor;
        std::string name;
        std::int64_t id;
    };
    std::vector<Entry> entries;
    for (const state::Account& account : m_context.database.world().accounts()) {
        if (account.member().name().empty()) continue;
        const bool isResident = m_population.find(account.id()) != nullptr;
        const int floor = isResident ? account.member().grade() / 3 : account.tower().maxfloor();
        if (floor > 0) entries.push_back({floor, account.member().name(), account.id()});
    }
    // The stable sort leaves equal floors in the order of the database, and each still gets a rank
    // of its own.
    std::ranges::stable_sort(entries, std::ranges::greater{}, &Entry::maxFloor);
    STCRank reply;
    reply.set_myrank(0);
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (entries[index].id == session.account().id()) reply.set_myrank(index + 1);
        // Goes on past the end of the shown list so that a player further down still learns his
        // rank; 0 means he is not ranked.
        if (index >= kRankingSize) continue;
        RankGPB& rank = *reply.add_gpb();
        rank.set_rank(index + 1);
        rank.set_maxfloor(entries[index].maxFloor);
        rank.set_name(entries[index].name);
    }
    session.reply(reply);
}

// Looks the player up by name, as the ranking sends no id. An unknown name is refused, and so is a
// player whose formation is empty, through `shownFormation`.
void Tower::sendRankInfo(Session& session, const CTSGetRankInfo& request) {
    state::Account* account = m_context.database.findAccountNamed(request.membername());
    require(account != nullptr, error::PARAM);
    STCGetRankInfo reply;
    reply.set_name(account->member().name());
    reply.set_vipgrade(account->member().vipgrad());
    reply.set_grade(account->member().grade());
    reply.set_fighting(static_cast<int>(fightingOf(m_context.tables, *account, lineup::pve)));
    *reply.mutable_lineupgpb() = shownFormation(m_context.tables, *account, lineup::pve);
    session.reply(reply);
}

} // namespace devserver
