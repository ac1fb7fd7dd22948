#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "formulas/CardCost.h"
#include "formulas/SkillLevels.h"

namespace proto::arming {
class ArmingGPB;
}
namespace proto::general {
class GeneralGPB;
}

namespace player {

/// The server's id of one hero, piece, card, weapon or mail, as opposed to the id of its template.
using Id = std::int64_t;

/// Fragments held over those that make a whole hero or card; 0 when the template needs none.
inline double fragmentRatio(int patch, int patchMax) {
    return patchMax > 0 ? static_cast<double>(patch) / patchMax : 0;
}

/// What heroes, pieces and skill cards have in common.
struct Card {
    static constexpr int kFree = 0;
    static constexpr int kInUse = 1; ///< In a formation or a card case, or worn.
    static constexpr int kTemporary = 3;

    /// An attribute rolled by the server.
    /// As the server sent it.
    struct RolledProp {
        Id id = 0;
        int type = 0;
        int value = 0;
        int quality = 0;
        bool isLock = false;
        std::int64_t ownerId = 0; ///< `generalId` of a hero's, `armingId` of a card's.
    };

    Id id = 0;
    int templateId = 0;
    int grade = 0; ///< A hero's level, a piece's strengthening level, a skill card's tier.
    int star = 0;  ///< 0 while only fragments are held.
    int patch = 0; ///< The fragments held.
    int state = kFree;

    /// More than fragments, and not on loan.
    bool isOwned() const { return state != kTemporary && star != 0; }
};

struct PlayerGeneralCard : Card {
    static constexpr int kMainSkill = 12;

    static PlayerGeneralCard from(const proto::general::GeneralGPB& record);

    int soldiersGrade = 0; ///< The tier.
    std::int64_t exp = 0;  ///< Within the level.
    int sex = 0;
    Id artifactId = 0;            ///< The exclusive weapon; 0 for none.
    std::map<int, int> abilities; ///< As the server sent them. Screens show those of player/HeroStats.h.
    std::map<int, int> skills;    ///< Levels by skill id.
    std::map<Id, RolledProp> starProp;
    std::map<int, Id> armings;    ///< The pieces for the next tier advance, by slot from 1. An empty slot is absent.
    std::map<int, Id> newArmings; ///< The class gear, likewise.

    int skillLevel(int skillId) const { return formulas::skillLevelIn(skills, skillId); }
};

/// Pieces of equipment and skill cards share one record.
struct PlayerArming : Card {
    static PlayerArming from(const proto::arming::ArmingGPB& record);

    std::map<int, int> prop;
    std::map<Id, RolledProp> comprop;
};
using PlayerEquipmentCard = PlayerArming;
using PlayerSkillCard = PlayerArming;

/// A handle follows its record's changes and stays usable after the record has been removed.
using HeroPtr = std::shared_ptr<const PlayerGeneralCard>;
using ArmingPtr = std::shared_ptr<const PlayerArming>;

using formulas::getSkillUsePowerNum;

} // namespace player
