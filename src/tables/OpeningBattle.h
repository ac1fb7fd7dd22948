#pragma once

#include "protocol/battle.pb.h"
#include "tables/BattleDialogue.h"
#include "tables/Table.h"

#include <cstdint>
#include <map>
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

/// A round begins with the arrival of its boss, then the round label.
struct ScriptedRound {
    std::optional<std::int64_t> bossComeIn; ///< The unit id of the boss that arrives.
    std::vector<ScriptedStep> steps;        ///< Never empty.
};

/// The dialogues before and after a round, 0 meaning none.
struct RoundDialogue {
    int beginDialogue = 0;
    int endDialogue = 0;

    bool operator==(const RoundDialogue&) const = default;
};

/// The battle that a new player fights without the server. Reading it checks that every unit, card and dialogue that
/// it names exists, because a scripted battle has no watchdog.
struct OpeningBattle {
    static constexpr std::int64_t kFinalBoss = 20006; ///< Fades out when the battle ends.

    proto::battle::BattleGPB record;   ///< `one` is the player; `pics` lists the presentations of all steps.
    std::set<std::int64_t> bosses;     ///< The unit ids of the generals that are drawn as a boss.
    int generalBeginDialogueId = 0;    ///< After the generals have entered.
    int skillcardBeginDialogueId = 0;  ///< After the hands are dealt.
    std::vector<ScriptedRound> rounds; ///< Round n is at n - 1.
    /// Keyed by round number from 1, apart from the rounds' steps: a round without steps may still have dialogues,
    /// and a round without a row has none.
    std::map<int, RoundDialogue> roundDialogue;
    std::vector<std::string> result; ///< The story lines after the battle.

    /// The row of round `number`, or none.
    RoundDialogue dialoguesOf(int number) const;

    static OpeningBattle read(const Json& json, const Table<BattleDialogue>& dialogues);
};

} // namespace tables
