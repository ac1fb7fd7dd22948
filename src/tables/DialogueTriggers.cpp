/*
 * Reads what starts a dialogue in a battle: openings tied to a stage and its progress, and
 * conditions tied to single steps. Conditions are grouped under a text key made of stage and
 * progress, and searched in their listed order.
 */
#include "tables/DialogueTriggers.h"

#include <fmt/format.h>

namespace tables {

OpeningTrigger OpeningTrigger::read(const Json& json) {
    return {
        .pveId = json.get<int>("pveId"), .progress = json.get<int>("progress"), .dialogue = json.get<int>("dialogue")};
}

DialogueConditions::Condition DialogueConditions::Condition::read(const Json& json) {
    Condition condition;
    json.read("isNpc", condition.cue.isNpc);
    json.read("isAnger", condition.cue.isAnger);
    json.read("isSkill", condition.cue.isSkill);
    json.read("roleatkNamePic", condition.cue.roleatkNamePic);
    json.read("dialogueId", condition.dialogueId);
    return condition;
}

DialogueConditions DialogueConditions::read(const Json& json) {
    DialogueConditions table;
    table.m_conditions = json.as<decltype(m_conditions)>();
    return table;
}

std::optional<int> DialogueConditions::dialogueFor(int totalStageId, int progress, const StepCue& step) const {
    // Stage 13 at progress 2 is looked up as `key_13_2`.
    const auto found = m_conditions.find(fmt::format("key_{}_{}", totalStageId, progress));
    if (found == m_conditions.end()) return std::nullopt;
    for (const Condition& condition : found->second) {
        // All four fields must be equal. An empty `roleatkNamePic` is no wildcard, and matches
        // only a step whose name is empty too.
        if (condition.cue == step) return condition.dialogueId;
    }
    return std::nullopt;
}

} // namespace tables
