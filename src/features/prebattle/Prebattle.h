#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/Ref.h"
#include "features/prebattle/BondBanners.h"
#include "features/prebattle/Engagement.h"
#include "protocol/award.pb.h"
#include "protocol/general.pb.h"

namespace battle {
class PendingAward;
}

namespace prebattle {

class BattleResult;
class FightBeginView;

/// The frame around every battle. A mode calls `open` with the enemy, starts the battle when its attack reply comes,
/// hands what was won to `receiveResult`, and calls `showResult` when the battle has been played.
class Prebattle {
public:
    Prebattle(core::Context& context, player::Player& player, battle::PendingAward& pending);

    /// Puts the pre-battle screen on the running scene, in place of an open one.
    void open(Engagement engagement);
    void closeFun();

    /// Keeps both for the result screen or, when that has stopped waiting, applies them at once.
    void receiveResult(const proto::award::AwardEntryGPB& award,
                       std::vector<proto::general::GeneralExp> generalExp = {});
    /// Opens the result screen over the running scene.
    void showResult(bool isWin) { showResult(isWin, m_engagement.isFightType); }
    /// The same for a battle that had no pre-battle screen.
    void showResult(bool isWin, battle::Kind kind);
    /// For the screen that a battle returns to: applies the award that is still kept, without floating texts. The
    /// reason, when given, is what the analytics count it under, in place of the one of the battle's kind.
    void applyPendingAward(const char* reason = nullptr);

    /// Of the last battle that was prepared.
    const Engagement& engagement() const { return m_engagement; }
    /// Each is empty unless it is open.
    engine::Ref<FightBeginView> fightBeginView() const;
    engine::Ref<BattleResult> battleResult() const;

    /// `closeFun` has closed the pre-battle screen, and the mode's own shows again.
    base::Signal<> closed;
    /// The OK button of a result screen has been pressed; the way out follows.
    base::Signal<battle::Kind> leaving;

private:
    void reportOutcome(bool isWin, battle::Kind kind);
    void applyGeneralExp();
    void leave(battle::Kind kind);

    core::Context& m_context;
    player::Player& m_player;
    battle::PendingAward& m_pending;
    Engagement m_engagement;
    BondBanners m_bondBanners;
    engine::Ref<FightBeginView> m_view;
    engine::Ref<BattleResult> m_result;
    bool m_isAskingExpedition = false;
    base::Connection m_onLogout;
    base::Connection m_onRefusal;
};

} // namespace prebattle
