#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/battle.pb.h"
#include "tables/SkillEffect.h"

namespace devserver {

/// Something that a fighter or a card does.
struct Skill {
    int skillImg = 0; ///< Its presentation.
    tables::SkillEffect effect;
    double amount = 100; ///< A fighter's: percent of its attack. A card's: see SkillEffect::Action.
};

struct Fighter {
    struct Buff {
        int rounds = 0;
        int percent = 0;
        int damage = 0; ///< What poison or burning takes each turn.
    };

    /// What the client is told: id, figure, name, level, hit points and first rage. An id of 0 is given one.
    proto::battle::BattleGeneralGPB unit;
    int cell = 0; ///< 1 to 9.

    bool isPhysical = true;
    double attack = 0;
    double physicalDefence = 0;
    double magicDefence = 0;
    double crit = 0;
    double parry = 0;
    double rebound = 0;
    double speed = 0;
    Skill plain;
    Skill special; ///< Used at full rage.

    // While it fights.
    int side = 0;
    int rage = 0;
    bool hasActed = false;
    std::map<int, Buff> buffs;

    int hp() const { return unit.currhp(); }
    bool isAlive() const { return hp() > 0; }
    double health() const { return static_cast<double>(hp()) / unit.maxhp(); }
    /// Rows run from front to back (cells 1, 4, 7), columns from top to bottom (cells 1, 2, 3).
    int row() const { return (cell - 1) % 3; }
    int column() const { return (cell - 1) / 3; }
    /// 0 without that buff.
    double buffShare(int buff) const { return buffs.contains(buff) ? buffs.at(buff).percent / 100.0 : 0; }
};

struct HandCard {
    proto::battle::BattleSkillCard card; ///< An id of 0 is given one.
    Skill skill;
};

/// One side of a battle.
struct Army {
    /// The role id of opponents that are no players.
    static constexpr std::int64_t kMonsters = 2;
    static constexpr int kMaxEnergy = 10;

    std::int64_t roleId = kMonsters;
    std::string name;
    int grade = 1;
    std::vector<Fighter> fighters;
    std::vector<HandCard> hand;
    int energy = 5;
};

} // namespace devserver
