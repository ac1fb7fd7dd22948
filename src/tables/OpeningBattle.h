#pragma once

#include "protocol/battle.pb.h"
#include "tables/BattleDialogue.h"
#include "tables/Table.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tables {

/// A step as the server would send it, with what only a script can add. A dialogue id of 0 means none.
struct ScriptedStep {
    proto::battle::BattleStepGPB step;
    int dialogueId = 0;      ///< Shown before the step acts.
    int skillDialogueId = 0; ///< Shown as a bubble while the player is led to the card that opens a round.
};

/// A round begins with its dialogue, then the arrival of its boss, then the round label.
struct ScriptedRound {
    int beginDialogue = 0;
    std::optional<std::int64_t> bossComeIn; ///< The unit id of the boss that arrives.
    std::vector<ScriptedStep> steps;        ///< Never empty.
    int endDialogue = 0;
};

/// The battle that a new player fights without the server. Reading it checks that every unit, card and dialogue that
/// it names exists, because a scripted battle has no watchdog.
struct OpeningBattle {
    static constexpr std::int64_t kFinalBoss = 20006; ///< Fades out when the battle ends.

    proto::battle::BattleGPB record;  ///< `one` is the player; `pics` lists the presentations of all steps.
    std::set<std::int64_t> bosses;    ///< The unit ids of the generals that are drawn as a boss.
    int generalBeginDialogueId = 0;   ///< After the generals have entered.
    int skillcardBeginDialogueId = 0; ///< After the hands are dealt.
    std::vector<ScriptedRound> rounds;
    std::vector<std::string> result; ///< The story lines after the battle.

    static OpeningBattle read(const Json& json, const Table<BattleDialogue>& dialogues);
};

} // namespace tables
