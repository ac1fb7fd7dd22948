/*
 * Carries a battle from its preparation screen to the way out of its result. open stores the
 * engagement that the later steps read, receiveResult keeps the winnings in the pending store or
 * applies them at once, and showResult opens the result screen with the callbacks that lead away
 * from it. Award and experience are each taken out of the store as they are applied, so whichever
 * path comes first applies them and later ones find nothing.
 */
#include "features/prebattle/Prebattle.h"

#include <algorithm>
#include <utility>

#include "core/Context.h"
#include "core/SystemAlert.h"
#include "core/routes/City.h"
#include "engine/Scene.h"
#include "features/battle/PendingAward.h"
#include "features/prebattle/result/BattleResult.h"
#include "features/prebattle/result/WaysOut.h"
#include "features/prebattle/screen/FightBeginView.h"
#include "gui/WhileRunning.h"
#include "platform/Analytics.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"

namespace prebattle {
namespace {

using battle::Kind;

// Null for the other kinds, in which case applyPendingAward leaves the analytics reason as it was.
const char* awardReason(Kind kind) {
    switch (kind) {
        case Kind::Pve: return "PVE奖励";
        case Kind::PveDungeons: return "地下城奖励";
        case Kind::PveActive: return "活动副本奖励";
        case Kind::PveHeroTrial: return "英雄试炼奖励";
        default: return nullptr;
    }
}

// Must run before applyGeneralExp, since it takes the hero's present grade and experience as the
// state before the battle. A hero at grade 10 with an entry for grade 11 gives a gain from 10 to
// 11; without an entry, after stays empty.
std::vector<HeroGain> gainsOf(const player::Player& player, int formationType, const battle::PendingAward& pending) {
    std::vector<HeroGain> gains;
    for (const auto& hero : player.formations.placedHeroes(formationType)) {
        HeroGain& gain = gains.emplace_back(HeroGain{hero->templateId, {hero->grade, hero->exp}, std::nullopt});
        if (!pending.curGeneralExp) continue;
        for (const auto& entry : *pending.curGeneralExp) {
            if (entry.id() == hero->id) gain.after = {entry.grade(), entry.exp()};
        }
    }
    return gains;
}

} // namespace

Prebattle::Prebattle(core::Context& context, player::Player& player, battle::PendingAward& pending)
    : m_context(context),
      m_player(player),
      m_pending(pending),
      m_bondBanners(context, player),
      m_onLogout(context.session.loggedOut.connect([this] {
          m_view.remove();
          m_result.remove();
          m_engagement = {};
          m_isAskingExpedition = false;
      })) {
    context.socket.bindEvent(proto::code::EXPEDITION_GET_INFO, [this] {
        m_isAskingExpedition = false;
        // The kind is checked because the reply may also arrive while another battle's result is
        // open.
        if (m_result && m_result->isFightType() == Kind::PveDungeons) m_result.remove();
    });
    m_onRefusal = context.alerts.requestRefused.connect([this](int request) {
        // Only the flag is cleared; the result stays open, so its button can send the request
        // again.
        if (request == proto::code::EXPEDITION_GET_INFO) m_isAskingExpedition = false;
    });
}

void Prebattle::open(Engagement engagement) {
    // The old screen goes before the engagement it was built from is replaced.
    m_view.remove();
    m_engagement = std::move(engagement);
    m_view =
        m_context.engine.make<FightBeginView>(Preparation{m_context, m_player, m_engagement}, [this] { closeFun(); });
    // The tutorial looks for the screen as it enters.
    m_context.engine.runningScene()->addChild(m_view);
}

void Prebattle::closeFun() {
    // Keeps closed from being emitted when no pre-battle screen is running.
    if (!fightBeginView()) return;
    m_view.remove();
    closed();
}

engine::Ref<FightBeginView> Prebattle::fightBeginView() const {
    return gui::whileRunning(m_view);
}

engine::Ref<BattleResult> Prebattle::battleResult() const {
    return gui::whileRunning(m_result);
}

void Prebattle::receiveResult(const proto::award::AwardEntryGPB& award,
                              std::vector<proto::general::GeneralExp> generalExp) {
    // Stored before staging, so that it waits beside a staged award; when stage returns false,
    // applyGeneralExp below takes it straight out again.
    m_pending.curGeneralExp = std::move(generalExp);
    if (m_pending.stage(award)) return;
    m_player.awards.saveAward(award, false);
    applyGeneralExp();
}

void Prebattle::showResult(bool isWin, Kind kind) {
    m_result.remove();
    // A flag left from an earlier result would make leave ignore the first tap on this one.
    m_isAskingExpedition = false;
    // This kind gets no result screen and no outcome report.
    if (kind == Kind::OldPvp) return takeWayOut(m_context, kind, m_engagement);
    reportOutcome(isWin, kind);

    // Copies the award for display and leaves the stored one for applyPendingAward.
    const Outcome outcome{isWin, kind, m_pending.curBattleAward.value_or(proto::award::AwardEntryGPB())};
    // After a win the experience waits for takeGains, which needs the heroes as they were.
    if (!isWin) applyGeneralExp();
    const auto toCity = [this](core::route::CityEntry entry) {
        m_result.remove();
        applyPendingAward();
        m_context.navigator.go(core::route::City{entry});
    };
    // A result that comes while the fanfare plays still shows on the heroes.
    const auto takeGains = [this] {
        auto gains = gainsOf(m_player, m_engagement.curLineType, m_pending);
        applyGeneralExp();
        return gains;
    };
    m_result = m_context.engine.runningScene()->add<BattleResult>(
        m_context, outcome, BattleResult::Calls{[this, kind] { leave(kind); }, toCity, takeGains});
}

void Prebattle::reportOutcome(bool isWin, Kind kind) {
    constexpr Kind kLevels[]{Kind::Pve, Kind::PveBoss, Kind::PveDungeons, Kind::PveActive, Kind::PveHeroTrial};
    if (!m_context.analytics.useAnalytics || std::ranges::count(kLevels, kind) == 0) return;
    if (isWin) {
        m_context.platform.analytics.levelComplete(m_context.analytics.levelName());
    } else {
        m_context.platform.analytics.levelFail(m_context.analytics.levelName());
    }
}

void Prebattle::applyPendingAward(const char* reason) {
    const auto award = std::exchange(m_pending.curBattleAward, std::nullopt);
    if (!award) return;
    if (!reason) reason = awardReason(m_engagement.isFightType);
    if (reason) m_context.analytics.setReason(reason);
    m_player.awards.saveAward(*award, false);
}

void Prebattle::applyGeneralExp() {
    const auto entries = std::exchange(m_pending.curGeneralExp, std::nullopt);
    if (!entries) return;
    for (const auto& entry : *entries) {
        m_player.cards.refreshGeneralFromService(entry.id(), [&](player::PlayerGeneralCard& hero) {
            hero.grade = entry.grade();
            hero.exp = entry.exp();
        });
    }
}

void Prebattle::leave(Kind kind) {
    // The expedition's way out is a request, which may be refused or lost: its result stays until the reply, and a
    // second tap sends nothing while the request is out.
    if (kind == Kind::PveDungeons) {
        // The exchange returns the old value while setting the flag: the first tap gets false and
        // goes on, the second gets true and stops.
        if (std::exchange(m_isAskingExpedition, true)) return;
    } else {
        m_result.remove();
    }
    leaving(kind);
    // The callback is copied, so it survives even if running it replaces the engagement. The kind
    // must match, because a battle shown without a pre-battle screen may find another battle's
    // engagement here.
    if (const auto onLeave = m_engagement.onLeave; onLeave && kind == m_engagement.isFightType) return onLeave();
    takeWayOut(m_context, kind, m_engagement);
}

} // namespace prebattle
