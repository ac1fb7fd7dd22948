#pragma once

#include "tables/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tables {

/// A dialogue before the hands are dealt, in the battle at one point of the campaign.
struct OpeningTrigger {
    int id = 0;
    int pveId = 0; ///< A total stage id.
    int progress = 0;
    int dialogue = 0;

    static OpeningTrigger read(const Json& json);
};

/// A battle step, as far as a dialogue can depend on it.
struct StepCue {
    bool isNpc = false; ///< The enemy acts.
    bool isAnger = false;
    bool isSkill = false;       ///< A hand card is played.
    std::string roleatkNamePic; ///< The acting general's figure, or the template id of the player's card.

    bool operator==(const StepCue&) const = default;
};

/// Dialogues before certain steps of the battle at one point of the campaign.
class DialogueConditions {
public:
    static DialogueConditions read(const Json& json);

    /// The dialogue of the first condition that the step meets.
    std::optional<int> dialogueFor(int totalStageId, int progress, const StepCue& step) const;

private:
    struct Condition {
        StepCue cue;
        int dialogueId = 0;

        static Condition read(const Json& json);
    };

    std::map<std::string, std::vector<Condition>> m_conditions;
};

} // namespace tables
