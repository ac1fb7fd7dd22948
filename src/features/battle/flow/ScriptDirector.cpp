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
    return m_script.generalBeginDialogueId != 0 ? m_script.generalBeginDialogueId : Director::openingDialogue();
}

void ScriptDirector::begin() {
    talk(m_script.skillcardBeginDialogueId, [this] { openRound(0); });
}

void ScriptDirector::openRound(std::size_t index) {
    if (index == m_script.rounds.size()) return end();
    talk(m_script.rounds[index].beginDialogue, [this, index] { bossComeIn(index); });
}

void ScriptDirector::bossComeIn(std::size_t index) {
    const std::optional<UnitId> id = m_script.rounds[index].bossComeIn;
    const auto boss = id && index > 0 ? m_fight.field.roster().getGeneralCardByID(*id).as<FightBoss>() : nullptr;
    boss ? boss->comeIn([this, index] { playRound(index); }) : playRound(index);
}

void ScriptDirector::playRound(std::size_t index) {
    std::vector<Step> steps;
    for (const tables::ScriptedStep& scripted : m_script.rounds[index].steps) {
        Step& step = steps.emplace_back(conversionStep(scripted.step, m_fight.state, m_fight.context.log));
        step.dialogueId = scripted.dialogueId;
        step.guideNote = scripted.skillDialogueId;
    }
    m_machine.play(std::move(steps), [this, index] {
        talk(m_script.rounds[index].endDialogue, [this, index] { openRound(index + 1); });
    });
}

void ScriptDirector::end() {
    namespace act = engine::act;
    const auto boss = m_fight.field.roster().getGeneralCardByID(tables::OpeningBattle::kFinalBoss).as<FightBoss>();
    if (!boss) return m_onEnd();
    boss->run(act::sequence(act::fadeOut(1), act::call(m_onEnd)));
}

} // namespace battle
