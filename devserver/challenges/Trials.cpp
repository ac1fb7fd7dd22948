/*
 * Runs the hero trials from request to reward. Showing the foes and attacking both go through
 * rowOf, which checks trial, difficulty and level, and through foesOf, so the formation shown is
 * built the same way as the one fought. An attack is checked, charged, counted and followed by a
 * wait before Battles receives it together with a callback; when the battle ends, finish pays the
 * reward and pushes the result. The attempts used live in the account, while opening days and
 * drops follow from the day number.
 */
#include "devserver/challenges/Trials.h"

#include <algorithm>
#include <vector>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/battle/Battles.h"
#include "devserver/battle/Roster.h"
#include "devserver/challenges/Cooldowns.h"
#include "devserver/challenges/Today.h"
#include "protocol/transcode.pb.h"
#include "protocol/trial.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/HeroTrial.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::trial;

// Paid as award::SILVER on a victory: difficulty 3 earns 3 * 2000 = 6000.
constexpr int kGoldPerDifficulty = 2000;
// One foe is placed on each of these cells, so the length of the list is also the size of the
// formation.
constexpr int kCells[]{2, 4, 5, 6, 8};
constexpr int kRingSlot = 4;

/// A ring that is made from its own fragments and a scroll, of a quality that grows with the difficulty; the class
/// changes with the day.
const tables::Equipment& ringFor(const tables::Tables& tables, int difficulty, int day) {
    std::vector<const tables::Equipment*> rings;
    for (const tables::Equipment& piece : tables.equipDataInfo()) {
        // finish reads synthesis[0] and synthesis[1] of the chosen ring, so a piece with fewer
        // than two parts must not get through here.
        if (piece.isWornGear() && piece.type == kRingSlot && piece.synthesis.size() >= 2) rings.push_back(&piece);
    }
    require(!rings.empty(), error::PARAM);
    const int best = std::ranges::max(rings, {}, &tables::Equipment::character)->character;
    const int lowest = std::ranges::min(rings, {}, &tables::Equipment::character)->character;
    // Difficulty 1 gives the lowest quality found, and each further one a step more up to the
    // best: with qualities 2 to 5, difficulty 3 gives min(5, 2 + 3 - 1) = 4 and difficulty 6 stays
    // at 5.
    const int quality = std::min(best, lowest + difficulty - 1);
    std::erase_if(rings, [quality](const tables::Equipment* piece) { return piece->character != quality; });
    // With three rings left, day 20000 takes index 20000 % 3 = 2 and the day after index 0.
    return *rings[static_cast<std::size_t>(day) % rings.size()];
}

} // namespace

Trials::Trials(Context& context, Battles& battles, Cooldowns& cooldowns)
    : m_context(context), m_battles(battles), m_cooldowns(cooldowns) {
    context.socket.bind(code::TRIAL_GET_INFO, this, &Trials::sendInfo);
    context.socket.bind(code::TRIAL_BATTLE_INFO, this, &Trials::showFoes);
    context.socket.bind(code::TRIAL_ATTACK, this, &Trials::attack);
}

int Trials::stateOn(int trialType, int day) {
    // The 4 puts day 0 on a Thursday: day 3 gives 7 % 7 = 0, the first Sunday.
    const int weekday = (day + 4) % 7; // 0 is Sunday
    switch (trialType) {
        case trialWoman: return 1;
        // Shares Sunday with trialMGC; the other six days are split between the two.
        case trialPHY: return weekday == 0 || weekday == 2 || weekday == 4 || weekday == 6 ? 1 : 0;
        case trialMGC: return weekday == 0 || weekday == 1 || weekday == 3 || weekday == 5 ? 1 : 0;
        default: return 0;
    }
}

// Computed anew on each call, so attack can use it as its check and finish can send the state
// after the battle.
TrialGPB Trials::recordOf(state::Account& account, int trialType) {
    const auto& used = usedToday(m_context, *account.mutable_trials()).attemptsused();
    const tables::HeroTrial* row = nullptr;
    for (const auto& entry : m_context.tables.heroTrialConfig()) {
        if (entry.type == trialType) row = &entry;
    }
    require(row != nullptr, error::PARAM);
    TrialGPB record;
    record.set_type(trialType);
    // A trial missing from the map counts as not yet attempted. The floor at 0 holds if more
    // attempts were used than enterNum grants.
    record.set_count(std::max(0, row->enterNum - (used.contains(trialType) ? used.at(trialType) : 0)));
    record.set_state(stateOn(trialType, dayOf(m_context.now())));
    return record;
}

const tables::HeroTrial& Trials::rowOf(const state::Account& account, int trialType, int difficulty) const {
    for (const auto& row : m_context.tables.heroTrialConfig()) {
        if (row.type != trialType) continue;
        // Difficulties count from 1 and the list from 0; this check must precede the access in the
        // next line.
        require(difficulty >= 1 && difficulty <= std::ssize(row.enterTheGrade), error::PARAM);
        require(account.member().grade() >= row.enterTheGrade[difficulty - 1], error::PARAM);
        return row;
    }
    // Reached only when no row has this type, since a matching row either returns or refuses.
    throw Refusal(error::PARAM);
}

Army Trials::foesOf(const state::Account& account, int trialType, int difficulty) const {
    const tables::HeroTrial& row = rowOf(account, trialType, difficulty);
    // The level that unlocks the difficulty is also the foes' level, so they do not grow with the
    // player.
    const int grade = row.enterTheGrade[difficulty - 1];
    Army foes{.name = row.name, .grade = grade};
    const auto figures = monsterFigures();
    for (int index = 0; index < std::ssize(kCells); ++index) {
        // Takes consecutive figures and wraps at the end of the list: type 1 at difficulty 2
        // begins at 5 + 4 = 9, and difficulty 3 at 11.
        const auto figure = figures[static_cast<std::size_t>(trialType * 5 + difficulty * 2 + index) % figures.size()];
        foes.fighters.push_back(foeFighter(figure, grade, kCells[index], 0.8));
    }
    return foes;
}

void Trials::sendInfo(Session& session, const CTSGetInfo&) {
    STCGetInfo reply;
    // Closed trials are listed too, with state 0.
    for (const int trialType : {trialWoman, trialPHY, trialMGC}) {
        *reply.add_bgp() = recordOf(session.account(), trialType);
    }
    session.reply(reply);
}

void Trials::showFoes(Session& session, const CTSBattleInfo& request) {
    const Army foes = foesOf(session.account(), request.type(), request.difficulty());
    STCBattleInfo reply;
    *reply.mutable_lineup() = shownLineup(m_context.tables, foes);
    session.reply(reply);
}

void Trials::attack(Session& session, const CTSAttack& request) {
    state::Account& account = session.account();
    // The checks from here to the cooldown must stay ahead of the charge, or a refused attack
    // would still cost stamina.
    const tables::HeroTrial& row = rowOf(account, request.type(), request.difficulty());
    Army foes = foesOf(account, request.type(), request.difficulty());
    const TrialGPB record = recordOf(account, request.type());
    require(record.state() == 1 && record.count() > 0, error::PARAM);
    m_cooldowns.requireOver(account, request.type());
    Army player = armyOf(m_context.tables, account, request.type());
    Grant(m_context, account).charge(award::ATTACK_TOKEN, row.attackToken).push(session);
    // The attempt is spent when the battle begins and finish gives nothing back, so a defeat uses
    // one up as well.
    ++(*usedToday(m_context, *account.mutable_trials()).mutable_attemptsused())[request.type()];
    m_cooldowns.start(session, request.type());
    // The callback copies type and difficulty because the request is only borrowed and the battle
    // goes on after this call. It also holds this object, which must outlive the battle.
    STCAtack reply;
    *reply.mutable_battle() =
        m_battles.begin(session, std::move(player), std::move(foes),
                        [this, trialType = request.type(), difficulty = request.difficulty()](
                            Session& over, const Battle& battle) { finish(over, battle, trialType, difficulty); });
    session.reply(reply);
}

void Trials::finish(Session& session, const Battle& battle, int trialType, int difficulty) {
    state::Account& account = session.account();
    // Stays empty after a defeat; the result is sent all the same, with -1 and the attempts left.
    Grant grant(m_context, account);
    if (battle.leftWon()) {
        // Each trial drops what its card says: ring fragments and scrolls, skill-card or hero fragments.
        grant.add(award::SILVER, kGoldPerDifficulty * difficulty);
        // Taken now and not at the attack, so a battle that runs past the change of day drops the
        // new day's reward.
        const int day = dayOf(m_context.now());
        if (trialType == trialWoman) {
            const tables::Equipment& ring = ringFor(m_context.tables, difficulty, day);
            grant.add(award::ITEM, difficulty, ring.synthesis[0].subValue);
            grant.add(award::ITEM, 1, ring.synthesis[1].subValue);
        } else if (trialType == trialPHY) {
            const auto& cards = m_context.tables.skillCardDataInfo();
            // Positions count from 0 in the table's own order: with 50 cards, day 20023 takes
            // position 23.
            grant.add(award::SKILLCARD, difficulty, std::next(cards.begin(), day % std::ssize(cards))->id);
        } else {
            const auto& heroes = m_context.tables.generalDataInfo();
            grant.add(award::GENERAL, difficulty, std::next(heroes.begin(), day % std::ssize(heroes))->id);
        }
    }
    STCAtackResult result;
    result.set_result(battle.leftWon() ? 1 : -1);
    *result.mutable_award() = grant.take(session);
    *result.mutable_bgp() = recordOf(account, trialType);
    session.push(code::TRIAL_ATACK_RESULT, result);
}

} // namespace devserver
