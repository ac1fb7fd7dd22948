/*
 * Feeds a scripted battle to the step machine one round at a time, with dialogues and the arrival
 * of bosses in between. `playRound` leads to `closeRound` and that to `openRound`, which plays the
 * next round or, past the last one, goes to `end`. Round numbers here count from 1, while the
 * script's vector and `roundNum` count from 0.
 */
#include "features/battle/flow/ScriptDirector.h"

#include "core/Context.h"
#include "engine/Actions.h"
#include "features/battle/BattleAssets.h"
#include "features/battle/actors/FightBoss.h"
#include "features/battle/field/Field.h"
#include "features/battle/model/Conversion.h"
#include "tables/AnimationPaths.h"

namespace battle {

ScriptDirector::ScriptDirector(const Fight& fight, tables::OpeningBattle script, Done onEnd)
    : Director(fight), m_script(std::move(script)), m_onEnd(std::move(onEnd)) {
    fight.assets.load(tables::effectPath("bossArise"));
}

int ScriptDirector::openingDialogue() const {
    // The script's own dialogue goes first; with 0 there, the campaign's lookup decides.
    return m_script.generalBeginDialogueId != 0 ? m_script.generalBeginDialogueId : Director::openingDialogue();
}

void ScriptDirector::begin() {
    talk(m_script.skillcardBeginDialogueId, [this] { openFirstRound(); });
}

// The first round's dialogue belongs to its label, which shows only when its steps open a round. It has no boss.
void ScriptDirector::openFirstRound() {
    if (m_script.rounds.empty()) return end();
    const auto& steps = m_script.rounds.front().steps;
    const bool opensRound = !steps.empty() && steps.front().step.roundindex() != m_fight.state.roundNum;
    talk(opensRound ? m_script.dialoguesOf(1).beginDialogue : 0, [this] { playRound(1); });
}

void ScriptDirector::playRound(int number) {
    std::vector<Step> steps;
    for (const tables::ScriptedStep& scripted : m_script.rounds.at(number - 1).steps) {
        Step& step = steps.emplace_back(conversionStep(scripted.step, m_fight.state, m_fight.context.log));
        step.dialogueId = scripted.dialogueId;
        step.guideNote = scripted.skillDialogueId;
    }
    m_machine.play(std::move(steps), [this] { closeRound(); });
}

// The round just played is the one its last step named. The next one's dialogue shows even when it has no steps.
void ScriptDirector::closeRound() {
    // When `roundNum` is 0, round 1 has ended: its closing dialogue shows, then the opening one of
    // round 2.
    const int played = m_fight.state.roundNum + 1;
    talk(m_script.dialoguesOf(played).endDialogue, [this, next = played + 1] {
        talk(m_script.dialoguesOf(next).beginDialogue, [this, next] { openRound(next); });
    });
}

void ScriptDirector::openRound(int number) {
    // A script of 3 rounds ends when round 4 is asked for, so `at` below stays within the vector.
    if (number > std::ssize(m_script.rounds)) return end();
    const std::optional<UnitId> id = m_script.rounds.at(number - 1).bossComeIn;
    // Null when the round names no boss, or when the actor with that id is not a `FightBoss`; the
    // steps then start without an arrival.
    const auto boss = id ? m_fight.field.roster().getGeneralCardByID(*id).as<FightBoss>() : nullptr;
    boss ? boss->comeIn([this, number] { playRound(number); }) : playRound(number);
}

void ScriptDirector::end() {
    namespace act = engine::act;
    const auto boss = m_fight.field.roster().getGeneralCardByID(tables::OpeningBattle::kFinalBoss).as<FightBoss>();
    // Without the final boss on the field there is nothing to fade, and the battle ends at once.
    if (!boss) return m_onEnd();
    boss->run(act::sequence(act::fadeOut(1), act::call(m_onEnd)));
}

} // namespace battle
