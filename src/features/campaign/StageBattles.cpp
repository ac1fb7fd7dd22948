/*
 * Answers the server's messages about campaign battles. A formation reply opens the pre-battle
 * screen through `prepare`, and an attack reply closes it and begins the battle through `start`.
 * The same `Prebattle` then shows the result, and `exitFight`, handed to it as `onLeave`, picks
 * the next screen from the state in `Progress`. `revSTCAtackResult` takes the outcome and relies
 * on `Prebattle` still holding the engagement, which tells a boss rematch from a battle on the
 * stage.
 */
#include "features/campaign/StageBattles.h"

#include <utility>

#include <fmt/format.h>

#include "core/Context.h"
#include "core/routes/Campaign.h"
#include "core/routes/City.h"
#include "features/battle/Battles.h"
#include "features/prebattle/Prebattle.h"
#include "platform/Analytics.h"
#include "protocol/transcode.pb.h"
#include "tables/Backdrop.h"

namespace campaign {
namespace {

using namespace proto::pve;
using battle::Kind;
namespace code = proto::code;
namespace route = core::route;

/// Clearing it may start the guide to levelling heroes.
constexpr tables::StageAddress kHeroGuideStage{1, 6};

} // namespace

StageBattles::StageBattles(Progress& progress, battle::Battles& battles, prebattle::Prebattle& prebattle)
    : m_progress(progress), m_context(progress.context), m_battles(battles), m_prebattle(prebattle) {
    core::Socket& socket = m_context.socket;
    socket.bind<STCBattleInfo>(code::PVE_BATTLE_INFO, [this](const auto& reply) { prepare(Kind::Pve, reply); });
    socket.bind<STCBattleInfo>(code::PVE_CHALLENGE_BOSS, [this](const auto& reply) { prepare(Kind::PveBoss, reply); });
    socket.bind<STCAttack>(code::PVE_ATACK, [this](const auto& reply) {
        // Named before the battle starts; a rematch, bound below, gets no level name.
        nameLevel();
        start(reply);
    });
    socket.bind<STCAttack>(code::PVE_CHALLENGE_BOSS_ATTACK, [this](const auto& reply) { start(reply); });
}

// Chapter 3, stage 5 gives "3-5". Without a waiting card the type counts as a normal monster. The
// name is set in any case, but the beginning is reported only when analytics are in use.
void StageBattles::nameLevel() {
    using enum proto::pve::PVEEVENTTYPE;
    core::AnalyticsUseData& analytics = m_context.analytics;
    const auto type = m_progress.curPve ? m_progress.curPve->type : NORMALMONSTER;
    analytics.nameLevel("pve", fmt::format("{}-{}", m_progress.info.curChapter, m_progress.info.curStasge),
                        type == ELITEMONSTER ? "hero"
                        : type == BOSSWAR    ? "boss"
                                             : "normal");
    if (analytics.useAnalytics) m_context.platform.analytics.levelBegin(analytics.levelName());
}

void StageBattles::prepare(Kind kind, const STCBattleInfo& reply) {
    m_prebattle.open({.isFightType = kind, .lineup = reply.lineup(), .onLeave = [this] { exitFight(); }});
}

void StageBattles::start(const STCAttack& reply) {
    m_prebattle.closeFun();
    m_prebattle.applyPendingAward();
    // Rematches are started as `Kind::Pve` too, so the kind given here cannot tell them apart
    // later.
    m_battles.start({.kind = Kind::Pve,
                     .record = reply.battle(),
                     .steps = {},
                     .fightBg = m_progress.backdrop().battleBackground(),
                     .onFinish = [this](bool won) { m_prebattle.showResult(won); },
                     .onQuit = [this] { m_context.navigator.go(route::CurrentStage{}); }});
}

bool StageBattles::revSTCAtackResult(const STCAttackResult& result) {
    const bool won = result.result() > 0;
    const bool isRematch = m_prebattle.engagement().isFightType == Kind::PveBoss;
    m_context.analytics.setReason("PVE奖励");
    m_prebattle.receiveResult(result.award(), {result.generalexp().begin(), result.generalexp().end()});
    // The guard keeps the local count from going below zero; a lost rematch costs nothing here.
    if (won && isRematch && m_progress.bossCount > 0) --m_progress.bossCount;
    // Only a won stage battle moves the campaign on, so a rematch never reaches `takeWin`.
    if (won && !isRematch) m_progress.takeWin(result);
    return won && !isRematch;
}

// The special cases are tried in order, each applying the pending award before it leaves. Whatever
// matches none of them returns to the current stage.
void StageBattles::exitFight() {
    const player::PveInfo& info = m_progress.info;
    const core::Navigator& navigator = m_context.navigator;
    if (info.curChapter == 0 && info.isPass) {
        m_progress.isover = false;
        m_prebattle.applyPendingAward();
        navigator.go(route::City{});
        return;
    }
    if (m_progress.isHidden() && info.isPass) {
        m_prebattle.applyPendingAward();
        // Asks for the campaign summary afresh, as the chapter map is opened next.
        m_context.socket.send(code::PVE_GET_ALL_PVE, CTSGetAllPve());
        navigator.go(route::City{route::CityEntry::ChapterMap});
        return;
    }
    if (m_progress.address() == kHeroGuideStage && m_progress.isPassStage) {
        m_prebattle.applyPendingAward();
        // When the guide is not due, control falls through to the current stage, with the award
        // already applied.
        if (m_context.guide.startIfDue(core::Guide::kHeroLevelUp)) {
            navigator.go(route::City{});
            return;
        }
    }
    navigator.go(route::CurrentStage{});
}

} // namespace campaign
