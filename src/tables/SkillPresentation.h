#pragma once

#include "tables/Point.h"

#include <optional>
#include <string>
#include <vector>

namespace tables {

/// One effect of a presentation with its sound. An empty name or sound means none.
struct EffectCue {
    std::string name;
    std::string music;
    bool additive = true;
    int index = 0; ///< The movement to play.
    std::optional<float> scale;
    Point offset;
};

/// How a step of a battle looks and sounds; the step names it by `skillImg`. A live hero's main skill has the id of
/// the hero's template, and a skill card's the id of the card's.
struct SkillPresentation {
    enum class Kind { Direct = 1, Projectile, Beam, Summon, Revive };
    enum class Move { None = 1, Melee, OwnCell, OpposingCell, FieldPoint, BeforeTarget };
    /// Where the attack effect plays.
    enum class Place { None, Screen, OpposingSide, OwnSide, EachTarget, Attacker, TargetRow, TargetColumn };

    int id = 0;
    int addE = 0; ///< The energy that the acting side gains when the step is a big skill.
    Kind skillType = Kind::Direct;
    Move moveType = Move::None;
    int moveCell = 0; ///< The destination of `OwnCell` and `OpposingCell`, 1 to 9.
    Point movePos;    ///< The destination of `FieldPoint`.

    EffectCue beginEffect;
    EffectCue atkEffect;
    Place atkEffectType = Place::None;
    std::string arrowEffect; ///< The projectile or the beam.
    int arrwoType = 0;
    std::string arrwoMusic;
    EffectCue hurtEffect; ///< For `Summon` and `Revive`, the effect that shows the unit.

    int hurtCont = 0;            ///< The hits into which the damage is split; 0 shows the normal number animation.
    std::optional<float> hurtDt; ///< The seconds between them; without it the whole change is shown once.

    bool fliesStraight() const { return arrwoType == 1; }
    /// The effects that it names, in the order of their preloading.
    std::vector<std::string> effectNames() const;

    /// Refuses a record whose step could never end.
    static SkillPresentation read(const Json& json);
};

/// The presentations that belong to no hero and no card.
namespace presentation {
constexpr int kPlainMelee = 1;
constexpr int kPlainMagic = 2;
constexpr int kPlainBow = 3;
constexpr int kMonsterMelee = 4;
constexpr int kMonsterSpit = 5;
constexpr int kMonsterBolt = 6;
constexpr int kPlainHeal = 7;
constexpr int kMonsterRageMelee = 11;
constexpr int kMonsterRageSpit = 12;
constexpr int kMonsterRageAll = 13;
constexpr int kMonsterRageColumn = 14;
constexpr int kBossAttack = 21;
constexpr int kBossSkill = 22;
} // namespace presentation

} // namespace tables
