#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/Records.h"

namespace tables {
struct SkillCard;
}

/// The skill-card book's entries and the rules of a card's grades. No widgets.
namespace player {

class Player;

/// From this star on, the fragments lead to nothing more and the bar stands full.
constexpr int kFragmentsEndStar = 5;
/// Below it the star-up and the grade-up are not offered.
constexpr int kCardGrowthLevel = 10;

/// One card held, or a playable template of which none is held.
struct SkillCardBookInfo {
    Id id = 0; ///< The card's; the template's for an entry without a card.
    int tempId = 0;
    std::string name;
    int patch = 0;
    int patchMax = 0;
    std::string headPic;
    int star = 0; ///< 0 also for a card held only as fragments.
    int initStar = 0;
    int grade = 0;
    bool isPlayData = false;
    bool isInCase = false; ///< In the campaign card case.
    bool isHeld = false;   ///< There is a record of it.

    bool isComposed() const { return star != 0; }
};

/// Every card held, and every playable template without one, in the book's order.
std::vector<SkillCardBookInfo> skillCardBookInfoList(const Player& player);

/// "+1" and up for each star above the first.
std::string skillCardName(const tables::SkillCard& kind, int star);
/// The book's label and bar: "held/needed" below the end star, the count alone from it on with a full bar.
struct CardFragments {
    std::string text;
    int percent = 0;
};
CardFragments cardFragments(int patch, int patchMax, int star);

/// The player level that raising a card from this grade needs; nothing for a grade that has none.
std::optional<int> getUpGrad(const Player& player, int grade);
/// No next grade, or no level given for leaving this one: nothing more is offered.
bool isTopGrade(const Player& player, const PlayerSkillCard& card);
/// Held only as fragments, and enough of them for a card.
bool canComposeCard(const Player& player, const PlayerSkillCard& card);
/// The book's glow: a card to compose, or a star within reach.
bool isReadyToGrow(const Player& player, const PlayerSkillCard& card);
/// As a record, for the upgrade rules.
PlayerSkillCard asRecord(const SkillCardBookInfo& entry);

} // namespace player
