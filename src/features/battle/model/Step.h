#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "features/battle/model/Side.h"

namespace battle {

/// The behaviour codes that change how a result is shown.
enum class Behaviour { Miss = 2, Rebound = 3, Parry = 4, Crit = 5, Buff = 8, Morale = 9 };

struct Buff {
    int buffType = 0;
    int round = 0; ///< Rounds left.
};

/// What a step does to one general.
struct Target {
    UnitId generalId = 0;
    int soldier = 0;   ///< Its hit points afterwards.
    int upSoldier = 0; ///< Positive is damage, negative is healing.
    std::optional<int> MP;
    std::vector<Behaviour> behavtype;
    std::vector<Buff> buff; ///< All that it has afterwards.

    bool has(Behaviour code) const { return std::ranges::find(behavtype, code) != behavtype.end(); }
    /// No attack effect, projectile or beam goes to it.
    bool isBystander() const { return !behavtype.empty() && behavtype.front() == Behaviour::Buff; }
    /// Whether the hit points and their change are to be shown.
    bool changesHP() const {
        return !has(Behaviour::Miss) && !has(Behaviour::Morale) && !(has(Behaviour::Buff) && upSoldier == 0);
    }
};

/// How the damage of one step is dealt out.
struct Blow {
    int hurtCont = 0;            ///< Above 0: small quick numbers.
    std::optional<float> hurtDt; ///< With it, `hurtCont` hits land this far apart.
    bool isCard = false;

    int hits() const { return hurtCont > 0 && hurtDt ? hurtCont : 1; }
};

/// One action of a general, or the play of one card.
struct Step {
    UnitId attackerId = 0; ///< The hand card's id when `isCard`.
    Camp camp = Camp::Other;
    bool isCard = false;
    bool isAnger = false; ///< A rage skill.
    int skillImg = 0;     ///< Its presentation, which the tables may lack.
    int roundIndex = 0;
    std::optional<int> morale; ///< The attacker's rage afterwards.
    std::vector<Target> target;
    std::vector<Unit> callCard; ///< The generals that it summons.

    // Only a script has these; 0 is none.
    int dialogueId = 0; ///< Shown before the step acts.
    int guideNote = 0;  ///< The line shown while the player is led to the card.
};

} // namespace battle
