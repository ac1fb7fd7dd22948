/*
 * Offers two instances whose foes are computed from the activity table, and limits them by level,
 * daily attempts and a wait. `showFoes` and `attack` both build the foes with `foesOf`, so the
 * player fights what was shown. `attack` takes the payment, the attempt and the wait before the
 * battle begins; `finish` runs when it ends and only grants the rewards and reports. The attempts
 * live in the account's record, which `usedToday` empties when the day has changed.
 */
#include "devserver/challenges/Instances.h"

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/battle/Battles.h"
#include "devserver/battle/Roster.h"
#include "devserver/challenges/Cooldowns.h"
#include "devserver/challenges/Today.h"
#include "protocol/activeEctype.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ActivityInstances.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::activeEctype;

constexpr int kInstances = 2;
// Paid out as award::SILVER: difficulty 4 gives 4 x 1500 = 6000.
constexpr int kGoldPerDifficulty = 1500;
constexpr int kCells[]{2, 5, 8};

} // namespace

Instances::Instances(Context& context, Battles& battles, Cooldowns& cooldowns)
    : m_context(context), m_battles(battles), m_cooldowns(cooldowns) {
    context.socket.bind(code::ACTIVE_ECTYPE_GET_INFO, this, &Instances::sendInfo);
    context.socket.bind(code::ACTIVE_ECTYPE_BATTLE_INFO, this, &Instances::showFoes);
    context.socket.bind(code::ACTIVE_ECTYPE_ATTACK, this, &Instances::attack);
}

int Instances::cooldownOf(int id) {
    return id == 1 ? 4 : 8;
}

// Reports the attempts left: after one battle today, 3 - 1 = 2. An instance not yet fought today
// has no entry in the map, hence the `contains` before `at`.
ActiveEctypeGPB Instances::recordOf(state::Account& account, int id) {
    const auto& used = usedToday(m_context, *account.mutable_instances()).attemptsused();
    ActiveEctypeGPB record;
    record.set_id(id);
    record.set_count(kAttemptsADay - (used.contains(id) ? used.at(id) : 0));
    record.set_state(1);
    return record;
}

// Any id but 1 picks the right-hand levels at first; the check that follows refuses unknown ids
// before a level is read. Difficulties count from 1, so 3 reads levels[2]. For instance 2 at
// difficulty 3 the figures start at 14 + 9 = 23 and run on to 25, wrapped to the list's size.
Army Instances::foesOf(const state::Account& account, int id, int difficulty) const {
    const auto& settings = m_context.tables.activeConfig();
    const auto& levels = id == 1 ? settings.left : settings.right;
    require(id >= 1 && id <= kInstances && difficulty >= 1 && difficulty <= std::ssize(levels), error::PARAM);
    const int grade = levels[difficulty - 1].grade;
    require(account.member().grade() >= grade, error::ACTIVE_ECTYPE_GRADE);
    Army foes{.name = id == 1 ? settings.leftFoe : settings.rightFoe, .grade = grade};
    const auto figures = monsterFigures();
    for (int index = 0; index < std::ssize(kCells); ++index) {
        const auto figure = figures[static_cast<std::size_t>(id * 7 + difficulty * 3 + index) % figures.size()];
        foes.fighters.push_back(foeFighter(figure, grade, kCells[index], 0.9));
    }
    return foes;
}

void Instances::sendInfo(Session& session, const CTSGetInfo&) {
    STCGetInfo reply;
    for (int id = 1; id <= kInstances; ++id) *reply.add_bgp() = recordOf(session.account(), id);
    session.reply(reply);
}

void Instances::showFoes(Session& session, const CTSBattleInfo& request) {
    const Army foes = foesOf(session.account(), request.id(), request.difficulty());
    STCBattleInfo reply;
    *reply.mutable_lineup() = shownLineup(m_context.tables, foes);
    session.reply(reply);
}

// The checks and the building of the player's army come before the charge, so a request refused by
// them costs neither stamina nor an attempt. The attempt counts from the start of the battle,
// whether it is then won or lost.
void Instances::attack(Session& session, const CTSAttack& request) {
    state::Account& account = session.account();
    Army foes = foesOf(account, request.id(), request.difficulty());
    require(recordOf(account, request.id()).count() > 0, error::PARAM);
    m_cooldowns.requireOver(account, cooldownOf(request.id()));
    Army player = armyOf(m_context.tables, account, kFormation);
    Grant(m_context, account).charge(award::ATTACK_TOKEN, kStamina).push(session);
    auto& used = *usedToday(m_context, *account.mutable_instances()).mutable_attemptsused();
    ++used[request.id()];
    m_cooldowns.start(session, cooldownOf(request.id()));
    STCAtack reply;
    *reply.mutable_battle() =
        m_battles.begin(session, std::move(player), std::move(foes),
                        [this, id = request.id(), difficulty = request.difficulty()](
                            Session& over, const Battle& battle) { finish(over, battle, id, difficulty); });
    session.reply(reply);
}

// The id and difficulty are those `foesOf` accepted, copied into the callback because the battle
// outlasts the request; that makes the index below valid. A loss takes an empty grant, so the
// result still carries its award field.
void Instances::finish(Session& session, const Battle& battle, int id, int difficulty) {
    state::Account& account = session.account();
    Grant grant(m_context, account);
    if (battle.leftWon()) {
        const auto& settings = m_context.tables.activeConfig();
        const auto& level = (id == 1 ? settings.left : settings.right)[difficulty - 1];
        for (const auto& drop : level.drops) grant.add(drop.type, 1, drop.id);
        grant.add(award::SILVER, kGoldPerDifficulty * difficulty);
    }
    STCAtackResult result;
    result.set_result(battle.leftWon() ? 1 : -1);
    *result.mutable_award() = grant.take(session);
    *result.mutable_bgp() = recordOf(account, id);
    session.push(code::ACTIVE_ECTYPE_ATACK_RESULT, result);
}

} // namespace devserver
