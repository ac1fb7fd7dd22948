/*
 * Runs a battle whose steps come from the server. Each list is converted and handed to the step
 * machine; once it has been shown, the code finishes, takes the next spectated chunk, or reports
 * ready and arms the poll. `m_phase` decides which messages still count, and `m_winner` keeps the
 * outcome until the list on show has ended. When the fight is over, a ticker gives the award a
 * little time to arrive before the result shows.
 */
#include "features/battle/flow/Exchange.h"

#include "core/Context.h"
#include "core/routes/Login.h"
#include "features/battle/Battles.h"
#include "features/battle/field/Field.h"
#include "features/battle/hud/Hud.h"
#include "features/battle/model/Conversion.h"
#include "features/battle/model/Lessons.h"
#include "protocol/transcode.pb.h"

namespace battle {
namespace {

namespace code = proto::code;
namespace wire = proto::battle;

constexpr float kSendTime = 10;
/// While an offer is open, the player's time on the card clock comes on top.
constexpr float kSendTimeWithOffer = kSendTime + 6;
/// Counts down to -1 before the result shows without its award: 4 to 5 seconds after the end.
constexpr int kBattleResultTime = 3;
constexpr auto kAwardWaitKey = "battleResult:create_";
constexpr int kNoCell = -1;
constexpr int kServerSilentText = 1000003;

} // namespace

void sendReady(core::Context& context, bool isAuto) {
    wire::CTSReady request;
    request.set_time(1);
    request.set_istrusteeship(isAuto);
    context.socket.send(code::BATTLE_READY, request);
}

// A pass is a use of no card: the card's id stays unset, and the time is 1 where a played card
// sends 0.
void sendPass(core::Context& context) {
    wire::CTSUseCard request;
    request.set_time(1);
    request.set_targetlocation(kNoCell);
    context.socket.send(code::BATTLE_USE_CARD, request);
}

void sendUseCard(core::Context& context, UnitId card, std::optional<int> cell) {
    wire::CTSUseCard request;
    request.set_cradid(card);
    request.set_time(0);
    request.set_targetlocation(cell ? *cell - 1 : kNoCell); // the server counts the cells from 0
    context.socket.send(code::BATTLE_USE_CARD, request);
}

Exchange::Exchange(const Fight& fight, Setup setup)
    : Director(fight), m_setup(std::move(setup)), m_poll(fight, [this] { giveUp(); }) {
    m_machine.onStepShown = [this] { m_poll.cancel(); };
}

void Exchange::begin() {
    m_phase = Phase::Fighting;
    bool& isAuto = m_fight.battles.preferences.isAuto;
    if (m_setup.kind == Kind::Guanzhan) return playSpectated();
    if (!arrivesWhole(m_setup.kind)) return askForRound();
    // With all the steps known from the start, the kind alone sets auto play: off for `WordBoss`,
    // on for the others that arrive whole.
    isAuto = m_setup.kind != Kind::WordBoss;
    play(m_setup.steps);
}

void Exchange::socketUsefulCard(const wire::STCUsefulCard& offer) {
    if (m_phase != Phase::Fighting) return;
    m_fight.field.cardDimEnd();
    m_poll.cancel();
    // The old poll is gone by now, so during a lesson none runs and the player may take as long as
    // needed.
    if (!lessonOf(m_fight.context.guide)) m_poll.arm(kSendTimeWithOffer);
    if (!m_fight.hud.offerCards({offer.cradid().begin(), offer.cradid().end()})) return sendPass(m_fight.context);
    if (m_machine.enterRound(offer.roundindex())) m_fight.hud.updateRoundLabel();
    m_fight.hud.showClock();
}

void Exchange::socketWait(const wire::STCWait& wait) {
    if (m_phase == Phase::Fighting && m_machine.enterRound(wait.roundindex())) m_fight.hud.updateRoundLabel();
}

void Exchange::socketBattleStep(const wire::STCBattleStep& steps) {
    if (m_phase != Phase::Fighting) return;
    // Steps that arrive while a list is playing are not queued; only their winner is kept, and
    // `listPlayed` acts on it.
    m_machine.isPlaying() ? noteWinner(steps) : play(steps);
}

void Exchange::revSTCBattleGetResult(const wire::STCBattleGetResult& reply) {
    // A result of 0 decides nothing, so the poll runs on. A positive one is a win for the left
    // camp, a negative one for the right.
    if (m_phase != Phase::Fighting || reply.result() == 0) return;
    m_winner = reply.result() > 0 ? Camp::Left : Camp::Right;
    finish();
}

void Exchange::playSpectated() {
    auto& chunks = m_fight.battles.spectated;
    if (m_setup.kind != Kind::Guanzhan || m_phase != Phase::Fighting || m_machine.isPlaying() || chunks.empty()) return;
    // Taken off the queue before it plays: a chunk without steps ends at once and leads straight
    // back here, where it would otherwise be found again.
    const wire::STCBattleStep chunk = std::move(chunks.front());
    chunks.pop_front();
    m_fight.battles.preferences.isAuto = true;
    play(chunk);
}

void Exchange::noteWinner(const wire::STCBattleStep& steps) {
    // The first winner stands; a later list cannot change it.
    if (steps.result() != 0 && m_winner == Camp::Other) m_winner = m_fight.state.campOf(steps.result());
}

void Exchange::play(const wire::STCBattleStep& steps) {
    // The winner has to be noted first, because an empty list calls `listPlayed` before `play`
    // returns.
    noteWinner(steps);
    m_poll.cancel();
    m_fight.hud.hideClock();
    m_machine.play(conversionBattleStepData(steps, m_fight.state, m_fight.context.log), [this] { listPlayed(); });
}

void Exchange::listPlayed() {
    if (m_winner != Camp::Other) return finish();
    if (m_setup.kind == Kind::Guanzhan) return playSpectated();
    askForRound();
}

void Exchange::askForRound() {
    sendReady(m_fight.context, m_fight.battles.preferences.isAuto);
    m_poll.arm(kSendTime);
}

void Exchange::halt(Phase phase) {
    m_phase = phase;
    m_poll.cancel();
    m_machine.stop();
    m_fight.hud.hideClock();
}

void Exchange::finish() {
    halt(Phase::AwaitingAward);
    if (m_fight.battles.award.curBattleAward) return showResult();
    m_battleResultTime = kBattleResultTime;
    m_fight.context.ticker.addEvent({.key = kAwardWaitKey, .fun = [this, alive = std::weak_ptr(m_alive)] {
                                         return !alive.expired() && awaitAward();
                                     }});
}

bool Exchange::awaitAward() {
    PendingAward& award = m_fight.battles.award;
    // The ticks find 3, 2, 1 and 0 and go on waiting; the fifth finds -1 and shows the result. An
    // award that has arrived ends the wait at the next tick.
    if (!award.curBattleAward && m_battleResultTime >= 0) {
        --m_battleResultTime;
        return true;
    }
    award.setLate(!award.curBattleAward);
    showResult();
    return false;
}

void Exchange::showResult() {
    m_phase = Phase::Over;
    if (m_setup.onFinish) m_setup.onFinish(m_winner == Camp::Left);
}

// An award that comes after the battle was left is the mode's to apply, as one that comes too late.
void Exchange::leave() {
    PendingAward& award = m_fight.battles.award;
    // Whatever the phase was, it becomes `Over`, so that later messages are ignored. Only a battle
    // that was waiting for its award has a tick to remove.
    if (std::exchange(m_phase, Phase::Over) != Phase::AwaitingAward) return;
    award.setLate(!award.curBattleAward);
    m_fight.context.ticker.deleteEvent(kAwardWaitKey);
}

void Exchange::giveUp() {
    halt(Phase::Over);
    Battles& battles = m_fight.battles;
    // The callback holds `battles` and not this object, so the answer to the alert does not depend
    // on the exchange still being there.
    battles.context.alerts.insist(battles.context.texts.getbyKey(kServerSilentText), [&battles] {
        battles.preferences = {};
        battles.context.navigator.go(core::route::ReturnToLogin{.rebuildsTables = true});
    });
}

} // namespace battle
