/*
 * Handles the client's campaign requests and the outcome of the battles they start. For requests
 * that name a stage, bind builds a StageRun over the account's record, and the handler checks it
 * with require, charges the cost, changes the record and replies. Exploring turns up a card, which
 * blocks further steps until it is beaten, turned over or skipped. Battles end later: attack
 * leaves a callback that looks at the stage again and passes the result to sendResult. Signals
 * fire last, once the client has its answer.
 */
#include "devserver/campaign/Campaign.h"

#include <functional>
#include <type_traits>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Holdings.h"
#include "devserver/battle/Battle.h"
#include "devserver/battle/Battles.h"
#include "devserver/battle/Roster.h"
#include "devserver/campaign/Foes.h"
#include "devserver/campaign/Spoils.h"
#include "protocol/transcode.pb.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::error;
using namespace proto::pve;
namespace award = proto::award;
namespace code = proto::code;

constexpr int kStepStamina = 1;
constexpr int kSweepStamina = 5;
constexpr int kMostSweeps = 10;
// Only wins use these up, as sendResult counts bosswins and a lost rematch costs nothing.
constexpr int kRematchesADay = 3;
// With both resets bought, a day allows 3 + 2 * 3 = 9 won rematches on a stage.
constexpr int kResetsADay = 2;
constexpr int kResetPrice = 50;
// The state sent on entering a stage with no open card; 0 is sent when there is one.
constexpr int kNoCard = 1;

// Type and stars are always sent, but picture and name only for a monster, since only then are
// there foes to take them from. The first fighter lends its picture to the whole card.
template <class Reply>
void describeCard(const tables::Tables& tables, const StageRun& run, Reply& reply) {
    reply.set_type(run.card());
    reply.set_star(run.star());
    reply.set_eventstar(run.eventStar());
    if (!run.hasMonster()) return;
    const Army foes = foesOf(tables, run, run.card());
    reply.set_pic(foes.fighters.front().unit.pic());
    reply.set_name(foes.name);
}

template <class Reply>
void describeFurthest(const tables::Tables& tables, const state::Account& account, Reply& reply) {
    const auto [chapter, stage] = tables.pveMap().totalStageToChapterStage(account.furtheststage());
    const auto& stages = account.campaign().stages();
    reply.set_chapterid(chapter);
    reply.set_stageid(stage);
    reply.set_ispass(0);
    // The furthest stage may have no record yet, and looking up a missing key with at would fail,
    // so contains goes first.
    reply.set_star(stages.contains(account.furtheststage()) ? stages.at(account.furtheststage()).star() : 0);
}

} // namespace

/// The handler gets the stage that the request names and, if it takes one, the request.
template <class Request, class Handler>
void Campaign::bind(code::TransCode code, Handler handler) {
    // The run lives only as long as this call. Whatever happens later must keep the address and
    // build a new one, as attack does.
    m_context.socket.bind<Request>(code, [this, handler](Session& session, const Request& request) {
        StageRun run(m_context, session.account(), {request.chapterid(), request.stageid()});
        // Decided at compile time by the handler's parameters, so the call that does not fit is
        // never compiled.
        if constexpr (std::is_invocable_v<Handler, Campaign&, Session&, StageRun&>) {
            std::invoke(handler, *this, session, run);
        } else {
            std::invoke(handler, *this, session, run, request);
        }
    });
}

Campaign::Campaign(Context& context, Battles& battles) : m_context(context), m_battles(battles) {
    // Bound directly, because this request names no stage to build a run from.
    context.socket.bind(code::PVE_GET_ALL_PVE, this, &Campaign::sendSummary);
    bind<CTSPveEnter>(code::PVE_ENTER, &Campaign::enter);
    bind<CTSExplore>(code::PVE_EXPLORE, &Campaign::explore);
    bind<CTSTurnover>(code::PVE_TURNOVER, &Campaign::turnOver);
    bind<CTSSkip>(code::PVE_SKIP, &Campaign::skip);
    bind<CTSSweep>(code::PVE_SWEEP, &Campaign::sweep);
    bind<CTSBattleInfo>(code::PVE_BATTLE_INFO, &Campaign::showCardFoes);
    bind<CTSAttack>(code::PVE_ATACK, &Campaign::attackCard);
    bind<CTSBattleInfo>(code::PVE_CHALLENGE_BOSS, &Campaign::showBoss);
    bind<CTSAttack>(code::PVE_CHALLENGE_BOSS_ATTACK, &Campaign::attackBoss);
    bind<CTSBattleInfo>(code::PVE_CHALLENGE_BOSS_RESET, &Campaign::resetRematches);
}

void Campaign::sendSummary(Session& session, const CTSGetAllPve&) {
    state::Account& account = session.account();
    const tables::Chapters& chapters = m_context.tables.pveMap();
    STCGetAllPve reply;
    describeFurthest(m_context.tables, account, reply);
    // Chapters must be numbered from 1 without a gap: the first missing number ends the list.
    for (int chapter = 1; chapters.find(chapter); ++chapter) {
        const tables::StageAddress address{chapter, chapters.find(chapter)->hideStageId};
        // A hidden stage without a record in the account is left out, and so is an expired one
        // below.
        if (!account.campaign().stages().contains(*chapters.chapterStageToTotalStage(address))) continue;
        const StageRun run(m_context, account, address);
        if (run.isExpired()) continue;
        HideStageInfo& info = *reply.add_hidestages();
        run.describe(info);
        info.set_expiretime(run.record.expiretime());
    }
    session.reply(reply);
}

void Campaign::enter(Session& session, StageRun& run) {
    require(!run.isExpired(), PVE_HIDESTAGE_EXPIRED);
    STCPveEnter reply;
    describeCard(m_context.tables, run, reply);
    reply.set_state(run.record.has_card() ? 0 : kNoCard);
    reply.set_ispass(run.isPass());
    reply.set_progress(run.record.progress());
    if (m_context.tables.pveMap().isBossStage(run.stage.id)) {
        // Must come before bossresets is read: on a new day rematchesLeft clears yesterday's
        // count. Read the other way round, a player who used both resets yesterday would be shown
        // 0 left instead of 2.
        reply.set_bosscount(rematchesLeft(run));
        reply.set_resetcount(kResetsADay - run.record.bossresets());
        reply.set_bosspic(foesOf(m_context.tables, run, BOSSWAR).fighters.front().unit.pic());
    }
    session.reply(reply);
}

void Campaign::explore(Session& session, StageRun& run) {
    // A hidden stage is closed once it is passed, whereas an ordinary one can be explored again.
    require(!run.isExpired() && !(run.isHidden() && run.isPass()), PVE_HIDESTAGE_EXPIRED);
    // An open card has to be dealt with first, or the next step would replace it.
    require(!run.hasMonster() && !run.hasTreasure(), PVE_STATE_CANNOTSKIP);
    // The charge follows the checks, so a step that they refuse costs no stamina.
    Grant(m_context, session.account()).charge(award::ATTACK_TOKEN, kStepStamina).push(session, Grant::kSilent);
    run.explore();
    STCExplore reply;
    describeCard(m_context.tables, run, reply);
    reply.set_stamina(kStepStamina);
    session.reply(reply);
    explored(session, run);
}

// The spoils are taken while the card is still open; only then is it resolved, and the report that
// follows shows the stage after that.
void Campaign::turnOver(Session& session, StageRun& run) {
    require(run.hasTreasure(), PVE_PVEEVENTTYPEAWARD_NOTEXIST);
    STCTurnover reply;
    *reply.mutable_items() = Spoils(m_context, session.account(), run).ofCard().take(session);
    run.resolveCard();
    run.report(reply);
    session.reply(reply);
    cardResolved(session, run);
}

// Drops the monster without spoils, without resolveCard and without a signal, so it does not count
// as beaten. The stamina paid for the step is not returned. Boss and tutorial cards have to be
// fought.
void Campaign::skip(Session& session, StageRun& run) {
    require(run.hasMonster() && run.card() != BOSSWAR && !run.isTutorial(), PVE_STATE_CANNOTSKIP);
    run.record.clear_card();
    STCSkip reply;
    reply.set_issuccess(true);
    session.reply(reply);
}

void Campaign::sweep(Session& session, StageRun& run, const CTSSweep& request) {
    state::Account& account = session.account();
    const int count = request.count();
    // Checked first, as count multiplies the cost and sets the number of awards: at most 10
    // sweeps, for 50 stamina and 10 tickets.
    require(count >= 1 && count <= kMostSweeps, PARAM);
    require(run.isPass() && !run.isHidden(), PVE_STAGE_NOTPASS);
    // A single sweep is open to everyone; several at once need a VIP grade of 1 or more.
    require(count == 1 || account.member().vipgrad() >= 1, VIP_LIMIT);
    require(itemCount(account, tables::item::kSweepTicket) >= count, PVE_HAVENOT_SWEEPSCROLL);
    Grant(m_context, account)
        .charge(award::ATTACK_TOKEN, kSweepStamina * count)
        .charge(award::ITEM, count, tables::item::kSweepTicket)
        .push(session, Grant::kSilent);
    STCSweep reply;
    // One Spoils serves the whole request, but ofSweep and take run anew for each sweep, so the
    // reply holds exactly `count` awards.
    Spoils spoils(m_context, account, run);
    while (reply.awards_size() < count) *reply.add_awards()->mutable_award() = spoils.ofSweep().take(session);
    session.reply(reply);
}

void Campaign::showCardFoes(Session& session, StageRun& run) {
    require(run.hasMonster(), PVE_ENEMYINFO_NOTFOUND);
    showFoes(session, run, run.card());
}

void Campaign::attackCard(Session& session, StageRun& run) {
    require(run.hasMonster(), PVE_ENEMYINFO_NOTFOUND);
    attack(session, run, false);
}

void Campaign::showBoss(Session& session, StageRun& run) {
    requireRematch(run);
    // Names the boss outright, because the run's current card may be a different one or none.
    showFoes(session, run, BOSSWAR);
}

void Campaign::attackBoss(Session& session, StageRun& run) {
    requireRematch(run);
    attack(session, run, true);
}

void Campaign::showFoes(Session& session, const StageRun& run, StageRun::Card card) {
    // Only a battle's record describes an army, so the foes pose against themselves.
    const Army foes = foesOf(m_context.tables, run, card);
    STCBattleInfo reply;
    *reply.mutable_lineup() = shownLineup(m_context.tables, foes);
    session.reply(reply);
}

// Replies with the battle as it begins. The result follows from onEnd as a separate push.
void Campaign::attack(Session& session, const StageRun& run, bool isRematch) {
    // Keeps the address rather than the run, which is gone by the time the battle ends. The
    // progress is kept to recognise the card that was fought.
    const auto onEnd = [this, isRematch, address = run.address, step = run.record.progress()](Session& fought,
                                                                                              const Battle& battle) {
        StageRun now(m_context, fought.account(), address);
        // The account may have changed during the battle, so a win counts only if its object is
        // still there. If two rematches are begun with one left, the first win uses it up and the
        // second is reported as lost.
        const bool stillStands = isRematch ? rematchesLeft(now) > 0 : now.hasMonster() && now.record.progress() == step;
        sendResult(fought, now, battle.leftWon() && stillStands, isRematch);
    };
    STCAttack reply;
    *reply.mutable_battle() = m_battles.begin(session, armyOf(m_context.tables, session.account(), proto::lineup::pve),
                                              foesOf(m_context.tables, run, isRematch ? BOSSWAR : run.card()), onEnd);
    session.reply(reply);
}

// Also runs after a defeat: the client then gets the result and its progress, but no award, and
// the record stays as it was.
void Campaign::sendResult(Session& session, StageRun& run, bool won, bool isRematch) {
    state::Account& account = session.account();
    // Read before resolveCard, because cardBeaten needs the kind of the card that was fought.
    const StageRun::Card card = run.card();
    Spoils spoils(m_context, account, run);
    STCAttackResult result;
    result.set_result(won);
    if (won) {
        *result.mutable_award() = (isRematch ? spoils.ofBossRematch() : spoils.ofCard()).take(session);
        for (const auto& hero : spoils.trainHeroes()) *result.add_generalexp() = hero;
        // The client applies the award last, so its heroes must be the trained ones.
        for (auto& hero : *result.mutable_award()->mutable_generals()) hero = *findHero(account, hero.id());
        // A rematch only adds to the day's wins and leaves the stage's current card alone.
        isRematch ? run.record.set_bosswins(run.record.bosswins() + 1) : run.resolveCard();
    }
    result.set_stagetype(run.isHidden() ? HIDESTAGE : NORMALSTAGE);
    // Comes after the record has changed, so that the client sees its progress with this win
    // included.
    describeFurthest(m_context.tables, account, *result.mutable_progress());
    run.report(result);
    session.push(code::PVE_ATTACK_RESULT, result);
    // Rematches raise neither signal, so listeners hear of a boss only when it is beaten as a
    // card.
    if (won && !isRematch) {
        cardResolved(session, run);
        cardBeaten(session, card);
    }
}

// Shared by showing and attacking the boss, so both refuse under the same conditions.
void Campaign::requireRematch(StageRun& run) {
    require(run.isPass() && m_context.tables.pveMap().isBossStage(run.stage.id), PVE_STAGE_NOTPASS);
    require(rematchesLeft(run) > 0, VIP_COUNT);
}

void Campaign::resetRematches(Session& session, StageRun& run) {
    // A reset is sold only when no rematch is left. This call also brings the record to the
    // current day, which the check of bossresets below relies on.
    require(rematchesLeft(run) == 0, PARAM);
    require(run.record.bossresets() < kResetsADay, VIP_COUNT);
    Grant(m_context, session.account()).charge(award::GOLD, kResetPrice).push(session);
    run.record.set_bossresets(run.record.bossresets() + 1);
    // Clearing the wins is what gives the rematches back, as the number left is always derived
    // from them.
    run.record.set_bosswins(0);
    STCResetChallengeBoss reply;
    reply.set_count(kRematchesADay);
    session.reply(reply);
}

// There is no timer for the new day: the counts are cleared the first time anyone asks. Call this
// before reading bosswins or bossresets. With 2 wins today it returns 3 - 2 = 1.
int Campaign::rematchesLeft(StageRun& run) {
    const int today = dayOf(m_context.now());
    if (run.record.bossday() != today) {
        run.record.set_bossday(today);
        run.record.clear_bosswins();
        run.record.clear_bossresets();
    }
    return kRematchesADay - run.record.bosswins();
}

} // namespace devserver
