#pragma once

#include "tables/Award.h"
#include "tables/ItemCount.h"
#include "tables/Partner.h"
#include "tables/SkillEffect.h"
#include "tables/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

/// The step of a skill card from one star to the next.
struct CardStarStep {
    int quality = 0; ///< The lowest grade at which it may be taken.
    std::string describ;
    int fragment = 0;
    std::int64_t gold = 0; ///< Gold coins.
    std::int64_t diamond = 0;
    std::vector<ItemCount> item;
    int bonus = 0; ///< The percent that it adds to the card's amount.

    static CardStarStep read(const Json& json);
};

struct CardBond {
    std::string note; ///< An empty one is not shown.
    std::vector<Partner> hero_fetter;
    std::vector<Partner> skil_fetter;
    int bonus = 0;         ///< The percent that it adds to the card's amount.
    bool isListed = false; ///< The template has this bond; the others stand empty.

    static CardBond read(const Json& json);
};

struct CardGrade {
    std::string note;         ///< The effect at this grade; at grade 0 the card's introduction.
    int amount = 0;           ///< The number in that effect.
    std::vector<Award> upUse; ///< The cost of the next grade.
};

/// The template of a card that is played from the hand in battle.
struct SkillCard {
    /// The cells that accept the card. With `None` it is dropped anywhere on its side and played without a cell.
    enum class Target { None, AnyCell, Occupied, Empty, Dead, Living };
    /// The side that it acts on, seen from whoever plays it.
    enum class Side { Own, Opposing, WholeField };

    enum class Cell { Empty, Dead, Living };

    int id = 0; ///< Also the id of its presentation.
    std::string name;
    Target fightType = Target::None;
    Side hurtType = Side::WholeField;
    bool isNpcCard = false;
    int patch = 0;    ///< The fragments that make one card.
    int initstar = 0; ///< Its rarity.
    std::string pic;
    std::string textPic;
    int character = 1;            ///< The colour step of its name in lists.
    std::vector<Award> synthesis; ///< The ingredients; empty when it cannot be made.
    SkillEffect effect;

    std::vector<CardStarStep> upStarCost; ///< The first one leads from star 1 to star 2.
    std::array<CardBond, 6> Star;         ///< Entry 0 is only the summary line.
    std::vector<CardGrade> Stairs;        ///< By grade; holds at least the grades 0 and 1.

    /// Whether it may be played on a cell, which lies on the side of whoever plays it or on the other.
    bool accepts(Cell cell, bool isOwnSide) const;
    /// Null at the top star, and for a card that is not composed yet.
    const CardStarStep* starStepFrom(int star) const;
    /// Null when the card has no such grade.
    const CardGrade* grade(int grade) const;

    std::string facePath() const { return "newSource/newSource/newSkill/" + pic + ".png"; }
    std::string iconPath() const { return "newSource/newSource/newSkill/" + pic + "_icon.png"; }
    std::string captionPath() const { return "newSource/newSource/skillWord/" + textPic; }
};

Table<SkillCard> readSkillCards(const Json& file);

} // namespace tables
