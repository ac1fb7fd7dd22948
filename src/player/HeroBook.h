#pragma once

#include <string>
#include <vector>

#include "player/Records.h"
#include "tables/ItemCount.h"

/// The hero book's list and hints, and what a hero can be fed, as rules on the player's state.
namespace player {

class Player;

/// A hero of the catalogue that is open to players, as the book shows it.
constexpr int kPassiveSkills = 5;

struct HeroBookInfo {
    Id id = 0; ///< Of the hero's record; the template id when the player has none.
    int tempId = 0;
    std::string name;
    int patch = 0;    ///< Fragments held.
    int patchMax = 0; ///< Fragments that make the hero.
    int initStar = 0;
    std::string headPic;
    int soldierType = 0;
    int star = 0; ///< 0 while not summoned.
    int grade = 0;
    int soldiersGrade = 0;
    bool isPlayData = false; ///< Summoned, or ready to be.
    bool hasRecord = false;
    bool inFormation = false; ///< Stands in the campaign formation.

    bool isSummoned() const { return star != 0; }
};

/// Every open template once, summoned heroes first, then by formation, level, star, tier, readiness, fragments and id.
std::vector<HeroBookInfo> heroBookInfoList(const Player& player);
/// Takes the record's fields again, in place; an entry without a record stays as it is.
void refreshHeroBookInfo(const Player& player, HeroBookInfo& entry);
/// The summoned entries, in the list's order: the heroes that the detail pages through.
std::vector<Id> summonedIds(const std::vector<HeroBookInfo>& list);

/// The red dot of a summoned hero in the book and the hero button: a skill to raise or a tier to advance.
bool canRaiseSkillOrTier(const Player& player, const PlayerGeneralCard& hero);
/// The glow: fragments enough to summon, or the next star affordable.
bool isReadyToGrow(const Player& player, const PlayerGeneralCard& hero);
/// The fragment label and the bar's percent.
struct FragmentProgress {
    std::string text;
    int percent = 0;
};
FragmentProgress fragmentProgress(const HeroBookInfo& entry);

/// Passive skill 1 to 5 is open while the hero's tier colour is at least its number.
bool isPassiveSkillOpen(const Player& player, const PlayerGeneralCard& hero, int skill);
/// As the skill list shows it: the hero's entry, else 1 while the skill is open and 0 while it is locked.
int passiveSkillLevel(const Player& player, const PlayerGeneralCard& hero, int skill);
/// The red dots of the skill list: an open passive skill below the hero's level and 10 (L - 1)^2 + 100 gold; the main
/// skill below the hero's level, its cost in gold and its stones held. The detail's skill button shows any of them.
bool isPassiveSkillDotLit(const Player& player, const PlayerGeneralCard& hero, int skill);
bool isMainSkillDotLit(const Player& player, const PlayerGeneralCard& hero);
bool hasSkillDot(const Player& player, const PlayerGeneralCard& hero);

/// Experience that the hero still takes before it reaches the player's level; 0 or less at it.
std::int64_t expToPlayerLevel(const Player& player, const PlayerGeneralCard& hero);
/// The one-key feed: small potions first, each kind up to what is still needed, the last possibly overshooting.
std::vector<tables::ItemCount> oneKeyPotions(const Player& player, const PlayerGeneralCard& hero);

} // namespace player
