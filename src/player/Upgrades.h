#pragma once

#include <span>

#include "player/Records.h"
#include "tables/Award.h"

/// Whether the player can afford a step and meets its conditions.
namespace player {

class Player;

bool IsItemOK(const Player& player, const tables::Award& material);
bool holdsAll(const Player& player, std::span<const tables::Award> materials);

/// False also at the top star.
bool isHeroCanUpStar(const Player& player, const PlayerGeneralCard& hero);
/// Why a tier advance cannot be asked for, in the order of the checks.
enum class TierRefusal { None, Top, Pieces, Materials, Gold, Level };
TierRefusal tierAdvanceRefusal(const Player& player, const PlayerGeneralCard& hero);
bool canAdvanceTier(const Player& player, const PlayerGeneralCard& hero);
bool canRaiseASkill(const Player& player, const PlayerGeneralCard& hero);
/// There is class gear for an empty slot, better gear for a filled one, or tier gear to wear or to make.
bool canImproveGear(const Player& player, const PlayerGeneralCard& hero);
/// An empty advance slot whose piece is held unworn, or can be made from what is held.
bool canMakeTierGear(const Player& player, const PlayerGeneralCard& hero);

bool isSkillCardCanUpStar(const Player& player, const PlayerSkillCard& card);
bool canRaiseGrade(const Player& player, const PlayerSkillCard& card);

} // namespace player
