/*
 * Works through a queue of steps with `runStep` as its hub: it shows one banner or dialogue,
 * returns, and is called again when that closes, until only the attack is left. `beginAtk` gives
 * the step to an Attack on the field, whose end leads through a short pause and the walk home back
 * to `runStep`. A list counts as playing while `m_onPlayed` is set; `stop` clears it, and a late
 * `resume` then does nothing.
 */
#include "features/battle/flow/StepMachine.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/BattleAssets.h"
#include "features/battle/field/Field.h"
#include "features/battle/flow/Attack.h"
#include "features/battle/flow/StageDialogues.h"
#include "features/battle/hud/Hud.h"

namespace battle {
namespace {

namespace act = engine::act;

constexpr float kPause = 0.3f;
constexpr float kFightKillOverTime = 10;
constexpr float kBriefLine = 0.5f;
constexpr int kLastRound = 9998;

} // namespace

void StepMachine::play(std::vector<Step> steps, Done onPlayed) {
    for (const Step& step : steps) m_fight.assets.addSkillInfo(step.skillImg);
    m_battleStepList.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    m_onPlayed = std::move(onPlayed);
    m_isFirstOfList = true;
    // Its first round may have been announced by the server's offer or wait already.
    if (!m_battleStepList.empty() && enterRound(m_battleStepList.front().roundIndex)) {
        return m_fight.hud.updateRoundLabel([this] { openRound(); });
    }
    runStep();
}

void StepMachine::stop() {
    m_onPlayed = {};
    m_battleStepList.clear();
    m_nextFrame.disconnect();
    m_attack.remove();
    m_fight.field.cardDimEnd();
}

bool StepMachine::enterRound(int roundIndex) {
    // An index of -1 counts as round 0, and 12000 as 9998. The result is true only when the round
    // changed.
    const int round = std::clamp(roundIndex, 0, kLastRound);
    return std::exchange(m_fight.state.roundNum, round) != round;
}

Done StepMachine::resume() {
    return [this] { runStep(); };
}

// Every pause takes its cause away before it begins, because a pause with nothing to show resumes at once.
void StepMachine::runStep() {
    if (!isPlaying()) return;
    m_attack.remove();
    m_fight.field.cardDimEnd();
    // `m_onPlayed` is emptied before it is called, so the callback sees an idle machine and may
    // start the next list from within.
    if (m_battleStepList.empty()) return std::exchange(m_onPlayed, {})();

    Step& step = m_battleStepList.front();
    if (enterRound(step.roundIndex)) {
        m_fight.field.updateBuffs();
        return m_fight.hud.updateRoundLabel(resume());
    }
    if (const int line = std::exchange(step.dialogueId, 0); line > 0) return m_fight.hud.showDialogue(line, resume());
    if (!std::exchange(m_isConditionChecked, true)) {
        if (const auto line = getOkDialogueConditions(m_fight, step)) {
            return m_fight.hud.showDialogue(*line, resume(), kBriefLine);
        }
    }
    if (!std::exchange(m_isFirstOfList, false)) return beginAtk();
    m_nextFrame = m_fight.context.engine.scheduler().after(0, [this] {
        // The list may have been stopped, or the field may have ceased to run, during the frame in
        // between.
        if (isPlaying() && m_fight.field.isRunning()) beginAtk();
    });
}

void StepMachine::openRound() {
    if (!isPlaying()) return;
    const Step& step = m_battleStepList.front();
    const bool isGuided = m_fight.state.isBeginFight && step.isCard && step.camp == Camp::Left;
    isGuided ? m_fight.hud.showSkillCardGuide(step, resume()) : runStep();
}

void StepMachine::beginAtk() {
    m_attack = m_fight.field.add<Attack>(m_fight, std::move(m_battleStepList.front()), [this] { endStep(); });
    m_battleStepList.pop_front();
    m_isConditionChecked = false;
    if (onStepShown) onStepShown();
    if (!m_fight.state.isBeginFight) {
        // The watchdog is set before the attack starts, because an attack that ends at once clears
        // it in `endStep`. It runs on the attack's node, and a battle with `isBeginFight` goes
        // without it.
        m_attack->run(act::forever(act::after(kFightKillOverTime, [this] { defenseKillOver(); })));
    }
    m_attack->beginAtk();
}

void StepMachine::defenseKillOver() {
    // An open dialogue may hold up a step for as long as the player reads. The timer repeats, so
    // the step is looked at again 10 seconds later.
    if (m_fight.hud.isDialogueOpen()) return;
    m_fight.context.log.warning("battle: a step stalled");
    m_attack->abandon();
}

void StepMachine::endStep() {
    // Ends the watchdog first, so that it cannot abandon a step that is already over during the
    // pause or the way home.
    m_attack->stopAllActions();
    m_attack->run(act::after(m_fight.state.paced(kPause), [this] { m_attack->bringHome(resume()); }));
}

} // namespace battle
